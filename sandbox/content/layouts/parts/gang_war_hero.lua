-- A defence hero of the guild war, 150 x 200, as the stronghold's detail and the fight's finish show it:
-- part("gang_war_hero", { name = "hero" }), with the colour, the head, the quality, the level, the breakthrough and
-- the hit points left.
local o, placement = options_with_placement(..., "name")

return node(o.name or "hero", placement, { size = { 150, 200 }, tap = true,
  image("bg", "common/head_color1", { at = "top", size = 140, solid = true }),
  picture("icon", "head_11101", { at = "top", pos = { 0, -8 }, size = 124 }),
  image("border", "common/bg_head_box_b1", { at = "top", size = 140 }),
  image("quality", "common/icon_quaility2_3", { at = "top_left", size = 44 }),
  text("level", "", { at = "top_right", pos = { -4, -96 }, size = { 100, 34 }, font = 22, align = "right", outline = true }),
  part("tupo_level_box", { name = "tupolevelbox", at = "bottom", pos = { 0, 22 }, scale = 0.85 }),
  node("hp_info", { at = "bottom", size = { 140, 16 },
    image("bg", "white", { fill = true, color = "#3a0d12" }),
    image("Image", "white", { fill = 2, color = "green", with = { component("ClipSlider", { left = 0, right = 1 }) } }),
  }),
})
