-- The story's stage: up to three characters over the dialog box. The root's own image is the blackout.
local SLOT = { 400, 540 }
local LINE_Y = 450

-- The slot markers: "role{n}_{i}" for the i-th of n characters, and "_r" for a mirrored one at the same place.
local function markers()
  local places = { { 0 }, { -250, 250 }, { -340, 0, 340 } }
  local nodes = {}
  for count, xs in ipairs(places) do
    for index, x in ipairs(xs) do
      for _, suffix in ipairs { "", "_r" } do
        nodes[#nodes + 1] = node(("role%d_%d%s"):format(count, index, suffix), { at = "bottom", pos = { x, LINE_Y }, size = SLOT })
      end
    end
  end
  nodes[#nodes + 1] = node("role_focus", { at = "bottom", pos = { 0, LINE_Y + 60 }, size = { SLOT[1] * 1.1, SLOT[2] * 1.1 } })
  return nodes
end

local shock = clip("anim_shock_npc", { length = 0.4, tracks = {
  { path = "", property = "position.x", keys = { { 0, 0 }, { 0.08, -18 }, { 0.16, 18 }, { 0.24, -12 }, { 0.32, 8 }, { 0.4, 0 } } },
} })

-- A character's picture hangs under its shaker, which hangs under the holder that moves between the layers.
local function character(index)
  return node("holder_" .. index, { fill = true,
    node("shock_" .. index, { fill = true, with = { component("ClipPlayer", { clips = { shock }, play_automatically = false }) },
      picture("npc_" .. index, "draw_10101", { at = "bottom", pos = { 0, LINE_Y }, size = SLOT, active = false }) }) })
end

return image("", "white", { fill = true, color = "#000000",
  image("click_area", "white", { fill = true, color = "#00000001", tap = true }),
  node("picture", { fill = true,
    picture("img", "", { fill = true, active = false }),
    node("effect", { size = 10 }),
  }),
  node("npc", { fill = true,
    node("wait", { fill = true, character(1), character(2), character(3) }),
    node("talk", { fill = true }),
  }),
  image("old_film", "white", { fill = true, color = "#8a6a3a", with = { component "CanvasGroup" }, active = false }),
  node("postion", { fill = true, active = false, markers() }),
  image("bg_dilaog", "frame", { at = "bottom", pos = { 0, 60 }, size = { 1040, 400 },
    image("bg_1", "card", { fill = 8 }),
    image("bg_2", "well", { fill = 8, active = false }),
    image("role_name_info", "plate", { at = "top_left", pos = { 40, 50 }, size = { 360, 88 }, text("Text", { fill = 14, color = "gold", shrink = true }) }),
    text("desc", { fill = { 60, 80, 60, 60 }, align = "top_left", wrap = true, shrink = true }),
    image("pic", "arrow_down", { at = "bottom_right", pos = { -50, 40 }, size = 48, active = false }),
  }),
  node("dialog_progress", { at = "top", pos = { 0, -70 }, size = { 720, 24 },
    image("track", "bar_track", { fill = true }),
    node("mask", { fill = 3, image("bar", "bar_green", { fill = true, with = { component("ClipSlider", { left = 0, right = 0 }) } }) }),
  }),
  button("btn_log", "$scenario_log", { style = "blue", at = "top_left", pos = { 40, -130 } }),
  button("btn_skip", "$scenario_skip", { style = "grey", at = "top_right", pos = { -40, -130 } }),
})
