-- The heroes that a reward floor's offer may heal or revive, by colour: a tap chooses, and the bar under each card
-- shows the health after the offer. A long press opens the hero.
local card = node("heroitem", { size = { 180, 250 }, tap = true,
  light("hero_box_light", "hero_item", { at = "center", pos = { 0, 15 }, size = { 180, 220 } }),
  part("hero_item", { name = "hero_box", tap = false, at = "top", active = false }),
  image("icon_new", "icon_new", { at = "top_left", pos = { 0, 6 }, size = { 64, 32 }, active = false }),
  image("select", "check", { at = "top_right", pos = { -2, -2 }, size = 56, active = false }),
  part("babel_hp_bar", { at = "bottom", pos = { 0, 0 } }),
})

return page { title = "$babel_select_title", close = "btn_exit", atlases = { "hero_card", "boss" },
  row("buff_info", { gap = 12, text("Text", "$babel_select_effect", { font = "small", color = "dim" }), text("value", "", { font = "small", color = "gold", w = 700, wrap = true }) }),
  tabs("selecttab", { w = "fit", part("colour_tabs", { width = 130 }) }),
  -- Down to the button at the screen's foot, however tall the screen.
  node("herocontent", { w = 1000, grow = true,
    with = { component "EmptyImage", component "RectMask2D",
      component("ScrollRect", { content = "./herolist", horizontal = false, vertical = true }) },
    image("bg", "well", { fill = true }),
    list("herolist", { scroll = false, dynamic = true, gap = 10, at = "top", w = 980,
      node("row", { size = { 980, 250 }, list("list", { horizontal = true, scroll = false, gap = 10, at = "left", card }) }) }),
  }),
  button("btn_sure", "$btn_ok", { w = 320 }),
}
