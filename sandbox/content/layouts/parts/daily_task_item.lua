-- One daily task: part("daily_task_item", { name = "taskitem1" }), 96 x 140. The strips of the main screen and the
-- campaign map hold three, the arena's windows one. Its "box" claims or skips, and turns with "box_change"; the
-- box's "icon" shakes while the reward waits.
local o, placement = options_with_placement(..., "name")

local box_change = clip("box_change", { tracks = {
  { path = "", property = "scale.x", keys = { { 0, 1 }, { 0.2, 0 }, { 0.433, 1 } } },
} })
local shake = clip("daily_box_shake", { wrap = "Loop", tracks = {
  { path = "", property = "scale.x", keys = { { 0, 1 }, { 0.3, 1.12 }, { 0.6, 1 }, { 1.2, 1 } } },
  { path = "", property = "scale.y", keys = { { 0, 1 }, { 0.3, 1.12 }, { 0.6, 1 }, { 1.2, 1 } } },
} })

return node(o.name, placement, { size = { 96, 140 }, tap = true,
  image("bg", "plate", { fill = true }),
  node("box", { at = "top", pos = { 0, -4 }, size = 72, tap = true, with = { plays(box_change) },
    image("icon", "mainui/icon_task_chest1", { fill = true,
      with = { component("ClipPlayer", { default_clip = shake, play_automatically = false }) } }),
    image("speed", "mainui/speed", { at = "bottom_right", size = 32, active = false }),
  }),
  text("title", "", { at = "top", pos = { 0, -78 }, size = { 92, 26 }, font = 16, outline = true, shrink = true }),
  node("exp", { at = "bottom", pos = { 0, 22 }, size = { 88, 16 },
    image("track", "bar_track", { fill = true }),
    image("slider", "bar_green", { fill = 2, with = { component("ClipSlider", { left = 0, right = 0 }) } }),
    text("percent", "", { fill = true, font = 12, outline = true }),
  }),
  text("timeout", "", { at = "bottom", pos = { 0, 2 }, size = { 92, 20 }, font = 14, color = "gold", outline = true }),
})
