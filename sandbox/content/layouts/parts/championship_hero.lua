-- A hero of a championship line-up, 150 x 170, as the line-ups' tiles draw it: an empty place's "add" with its
-- number, or the hero's head, frame, quality, level and breakthrough box. part("championship_hero", { name = "hero" }).
local o, placement = options_with_placement(..., "name")

return node(o.name or "hero", placement, { size = { 150, 170 }, tap = true,
  image("add", "hero_zhenrong/bg_team0", { fill = true, active = false,
    text("Text", "", { at = "bottom_right", pos = { -10, 6 }, font = "small", color = "dim" }) }),
  image("bg", "common/head_color1", { at = "top", size = 140 }),
  picture("icon", "head_11101", { at = "top", pos = { 0, -6 }, size = 128 }),
  image("border", "common/bg_head_box1", { at = "top", size = 140 }),
  image("quality", "common/icon_quaility2_1", { at = "top_left", pos = { 2, -2 }, size = { 48, 32 } }),
  text("level", "", { at = "bottom", pos = { 0, 40 }, font = "small", outline = true }),
  part("tupo_level_box", { name = "tupolevelbox", at = "bottom" }),
})
