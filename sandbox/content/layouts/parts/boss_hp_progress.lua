-- A boss's health as the world boss's and an activity's boss's windows show it under the boss: the fill over its
-- track, the boss's colour at its left and the health left on it. The window places it.
local _, placement = options_with_placement(..., "")

return node("boss_hp_progress", placement, { size = { 900, 56 },
  image("track", "bar_track", { fill = true }),
  image("bar", "gang/img_progress_arrtri1", { fill = 5, with = { component("ClipSlider", { left = 0, right = 1 }) } }),
  image("pic", "common/icon_element1", { at = "left", pos = { -24, 0 }, size = 72 }),
  text("Text", "", { font = "small", color = "white", outline = true }, { fill = true, font = "body" }),
})
