-- How a month card's team unlocks: without the card, the card's offer and its price; with it, the unlock for the
-- team's price.
return dialog { title = "$island_plus_title", close = "btn_exit", w = 900,
  column("not_plus", { gap = 20,
    text("desc", "$island_plus_buy_desc", { w = 840, wrap = true }),
    button("btn_buy_plus", "", { w = 320 }),
  }),
  column("is_plus", { gap = 20, active = false,
    text("desc", "$island_plus_unlock_desc", { w = 840, wrap = true }),
    button("btn_unlock", "", { w = 360, style = "green" }),
  }),
}
