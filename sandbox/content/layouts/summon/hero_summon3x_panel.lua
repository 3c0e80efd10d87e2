-- The triple offer: while its gift pack sells, the price and the time left; once bought, single draws paid with its
-- ticket.
return page { title = "$summon3x_title", close = "btn_exit",
  -- Room at both ends, so that the first and the last card can come to the middle as the others do.
  list("hero_list", { horizontal = true, view = "hero_scroll", w = 1040, h = 860, gap = 40, pad = { 240, 0 }, bg = false,
    part("summon_hero_card", { name = "hero_list_item" }) }),
  column("item_info", { gap = 12,
    text("label", "$summon3x_gift_desc", { font = 30, color = "gold" }),
    list("item_group", { horizontal = true, scroll = false, gap = 20, part("item_box", { name = "itembox" }) }) }),
  row { gap = 30, h = 70,
    node("times", { size = { 520, 60 }, active = false, text("Text", "", { fill = true, color = "gold", outline = true }) }),
    row("price_info", { gap = 8, bg = "well", pad = { 16, 6 }, active = false, picture("icon", "21010025", { size = 48 }), text("number", "0/1", { font = 30 }) }),
    button("btn_help", "", { sprite = "btn_help" }),
  },
  row { gap = 60,
    button("btn_buy", "", { style = "gold", w = 420, h = 150, active = false,
      image("discount", "hero_summon/bg_discount", { at = "top_right", pos = { 10, 10 }, size = { 130, 60 },
        text("Text", "", { fill = true, font = 24, color = "white", outline = true }) }) }),
    button("btn_summon", "$summon_btn_zh", { style = "purple", w = 420, h = 150, active = false,
      row { at = "bottom", pos = { 0, 18 }, gap = 8, picture("icon", "21010025", { size = 48 }), text("number", "1", { font = 30, outline = true }) } }),
  },
}
