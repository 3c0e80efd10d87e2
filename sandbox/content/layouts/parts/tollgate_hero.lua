-- A small line-up slot (TollgateUtils::UpdateTollgateHero): the hero's head in its colour's frame, its quality and
-- level; or the numbered "add" sign of an empty position.
local o, placement = options_with_placement(..., "name")

return node(o.name or "hero", placement, { size = 150, tap = true,
  image("bg", "head_color1", { fill = true }),
  picture("icon", { fill = 12 }),
  image("border", "bg_head_box1", { fill = true }),
  image("quality", "icon_quaility2_1", { at = "top_left", size = { 66, 44 }, pos = { -4, 6 } }),
  text("level", { at = "bottom", w = 150, h = 40, font = "small", outline = true }),
  image("add", "hero_zhenrong/bg_team1", { fill = true, active = false,
    text("Text", { fill = true, font = "heading", outline = true }) }),
})
