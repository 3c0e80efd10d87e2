-- The hero offer: the heroes to choose from, the chosen one's card, name, skill, stars and description, the price
-- with its discount, and the offer's time left;
-- the hero's loop plays on "effect", beside the face.
local hero = image("hero", "common2/hero_head1", { size = 130,
  picture("icon", { fill = 14 }),
  image("icon_pz", "icon_quaility2_1", { at = "top_left", size = { 56, 38 }, active = false }),
  image("icon_get", "check", { at = "bottom_right", size = 44, active = false }),
})

return dialog { title = "$charge_hero_title", close = "btn_exit",
  node("hero_list", { size = { 780, 170 },
    node("scroll_rect_info", { fill = true, list("content", { horizontal = true, select = true, w = 760, h = 160, gap = 16, hero }) }) }),
  node("hero_info", { size = { 780, 780 }, tap = true, with = { component "EmptyImage" },
    picture("img", "draw_10101", { at = "top", size = { 600, 600 },
      node("effect", { at = "top_right", pos = { -70, -80 }, size = 10 }), with = { plays(clip("card_in", { tracks = {
      { path = "", property = "scale.x", keys = { { 0, 0.9 }, { 0.25, 1 } } },
      { path = "", property = "scale.y", keys = { { 0, 0.9 }, { 0.25, 1 } } } } })) } }),
    row("name_info", { at = "top_left", pos = { 20, -20 }, row("namebox", { gap = 10,
      image("quality", "icon_quaility2_1", { size = { 66, 44 } }), text("name", "", { font = "title", outline = true }) }) }),
    row("skill_icon", { at = "bottom_left", pos = { 20, 150 }, part("skill_box", { name = "skillbox_new", tap = true }) }),
    list("star_group", { horizontal = true, scroll = false, at = "bottom", pos = { 0, 250 }, gap = 4, h = 44,
      text("star", "★", { size = 40, color = "gold", outline = true }) }),
    node("desc_text", { at = "bottom", pos = { 0, 10 }, size = { 780, 130 }, text("Text", "", { fill = true, font = 26, wrap = true }) }),
  }),
  node("tips", { size = { 760, 56 }, text("Text", "$charge_hero_tip", { fill = true, color = "gold", outline = true }) }),
  node("times", { size = { 600, 50 }, active = false, text("Text", "", { fill = true, color = "gold", outline = true }) }),
  button("btn_recharge", "", { style = "green", w = 440, h = 120,
    text("Text1", "", { fill = true, font = "heading", outline = true }),
    image("discount", "plate", { at = "top_right", pos = { 40, 30 }, size = { 180, 56 }, text("Text", "", { fill = true, font = 24, color = "gold" }) }) }),
  button("btn_reward", "$charge_hero_done", { style = "gold", w = 440, active = false }),
}
