-- A hero's health in the tower, under its card: the health now, what an offer would make it, and the number.
-- part("babel_hp_bar", { at = "bottom", pos = { 0, 8 } }), with the options that place it.
local _, placement = options_with_placement(..., "")

return node("hp_info", placement, { size = { 164, 30 }, active = false,
  image("track", "bar_track", { fill = true }),
  node("exp_after", { fill = 4, active = false,
    image("slider", "boss/img_boss_hp3", { fill = true, color = "#ffffffb0", with = { component("ClipSlider", { left = 0, right = 1 }) } }) }),
  node("exp", { fill = 4,
    image("slider", "boss/img_boss_hp1", { fill = true, with = { component("ClipSlider", { left = 0, right = 1 }) } }) }),
  text("value", "", { fill = true, font = 18, color = "white", outline = true }),
})
