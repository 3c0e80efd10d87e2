-- Half the town's store of silver or iron, for gold.
return dialog { close = "btn_exit",
  text("title", "", { font = "heading", color = "gold" }),
  column("info1", { gap = 12,
    row("item1", { gap = 16, text("text1", "$shop_coin_per_hour"), text("text2", "", { rich = true }) }),
    row("item2", { gap = 16, text("text1", "$shop_coin_capacity"), text("text2", "", { rich = true }) }),
  }),
  column("info2", { gap = 12,
    text("text2", "", { wrap = true, w = 760 }),
    row("item", { gap = 24, text("text1", "", { rich = true }), text("arrow", "→"), text("text2", "", { rich = true }) }),
  }),
  button("btn_buy", "$shop_coin_buy", { style = "green", w = 360 }),
}
