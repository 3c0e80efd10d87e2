-- The large hero card of the information and growth screens, 480 x 660: the picture, frame, name, quality, camps,
-- power and attribute ratings. part("hero_card_large", { name = "herocard" }), with the options that place it.
local o, placement = options_with_placement(..., "name")

-- The power swells once as it rolls to a new value on a result screen.
local power_pop = clip("hero_power_pop", { tracks = {
  { path = "", property = "scale", ease = "smooth", keys = { { 0, { 1, 1, 1 } }, { 0.2, { 1.3, 1.3, 1 } }, { 0.5, { 1, 1, 1 } } } },
} })

local function rating(name, label)
  return row(name, { gap = 4, tap = true, text("Text", label, { font = 24 }), image("quality", "common/pic_quality1", { size = { 40, 32 } }) })
end

return node(o.name or "herocard", placement, { size = { 480, 660 },
  picture("hero_card", "hero_card_ground", { fill = true }),
  picture("raw_img", "draw_10101", { at = "top", pos = { 0, -40 }, size = 440 }),
  picture("border", "hero_card1", { fill = true }),
  node("titlebox", { at = "top", pos = { 0, -16 }, size = { 440, 56 },
    row("namebox", { gap = 10, image("element", "common/icon_element1", { size = 48 }), text("name", "", { font = "heading", outline = true }) }) }),
  image("icon_pz", "common/icon_quaility2_1", { at = "top_left", pos = { 20, -80 }, size = { 90, 60 }, tap = true }),
  image("hero_starsign_icon", "hero_star_icon/img_star1", { at = "top_right", pos = { -20, -80 }, size = 56 }),
  list("zhenyinglist", { horizontal = true, scroll = false, gap = 6, at = "top_right", pos = { -20, -150 }, size = { 200, 56 },
    image("zhenyingitem", "hero_card/role_zhenying_1", { size = 52, tap = true }) }),
  node("title", { active = false, size = 10 }),
  node("starbox", { active = false, size = 10 }),
  image("power_info", "hero_card/bg_card_zl_1", { at = "bottom", pos = { 0, 112 }, size = { 300, 52 }, tap = true,
    image("icon", "hero_card/icon_pmw", { at = "left", pos = { 16, 0 }, size = 32 }), text("value", "", { font = "body", outline = true, with = { plays(power_pop) } }) }),
  node("attribox", { at = "bottom", pos = { 0, 16 }, size = { 440, 88 },
    image("bg", "hero_card/bg_arrtri1", { fill = true }),
    row { fill = true, gap = 12, rating("hp_info", "$hero_attr_hp"), rating("act_info", "$hero_attr_attack"), rating("def_info", "$hero_attr_defence") } }),
})
