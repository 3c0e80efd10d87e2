-- The seed shop: the fixed goods always, and the limited goods with the time left of their sale.
return dialog { close = "btn_exit",
  part("money_bar"),
  row("topbox", { w = 900, gap = 20,
    text("title", "$seed_shop_title", { font = "heading", color = "gold", grow = true, align = "left" }),
    row("timeout", { text("Text", "", { font = "small" }) }),
  }),
  scroll("box", { view = "scroll", w = 900, h = 1200, gap = 14, pad = { 10, 10 },
    text("limit_title", "$seed_shop_limited", { font = "heading", color = "gold", align = "left", w = "wide" }),
    list("limit_list", { scroll = false, columns = 4, cell = { 200, 300 }, gap = 14 }, part("shop_item", { name = "shopitem_limit" })),
    text("base_title", "$seed_shop_fixed", { font = "heading", color = "gold", align = "left", w = "wide" }),
    list("base_list", { scroll = false, columns = 4, cell = { 200, 300 }, gap = 14 }, part("shop_item", { name = "shopitem_base" })),
  }),
}
