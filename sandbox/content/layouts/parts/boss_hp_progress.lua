-- A boss's health as the bosses' windows show it under the boss: the fill over its track, the boss's colour at its
-- left and the health left on it. The window places it; `icon = { size = 76, x = -28 }` gives the colour's size and
-- its offset from the bar's left end.
local o, placement = options_with_placement(..., "icon")
local icon = o.icon or { size = 72, x = -24 }

return node("boss_hp_progress", { size = { 900, 56 } }, placement, {
  image("track", "bar_track", { fill = true }),
  image("bar", "gang/img_progress_arrtri1", { fill = 5, with = { component("ClipSlider", { left = 0, right = 1 }) } }),
  image("pic", "common/icon_element1", { at = "left", pos = { icon.x, 0 }, size = icon.size }),
  text("Text", "", { font = "small", color = "white", outline = true }, { fill = true, font = "body" }),
})
