-- A recipe of the alchemy house: its product, what the product is, and what one unit costs.
return dialog { close = "btn_exit",
  row("topbox", { w = 780, gap = 24, align = "left",
    part("item_box", { name = "itembox2x", tap = false }),
    text("name", "", { font = "heading", color = "gold", align = "left", grow = true }),
  }),
  text("content", "", { w = 780, align = "left", wrap = true }),
  text("cost_title", "$alchemy_unit_cost", { w = 780, align = "left", color = "dim", font = "small" }),
  node("item_info", { size = { 780, 170 },
    node("scroll_rect_item", { fill = true,
      list("item_group", { horizontal = true, fill = true, gap = 16, part("item_box", { name = "item" }) }),
    }),
  }),
}
