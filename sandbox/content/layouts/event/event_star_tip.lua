-- The events of one star group, a row for each star: its stars, the reward of its last stage, and the chance that
-- the group stands at that star, greyed where it cannot.
return dialog { close = "btn_exit", w = 900, atlases = { "event" },
  node("titlebox", { size = { 840, 70 }, text("Text", "", { fill = true, font = "heading", color = "gold" }) }),
  list("content", { h = 720, gap = 12,
    item { size = { "wide", 150 },
      row("star_group", { w = 180, gap = 2, align = "left",
        image("star1", "event/icon_star", { size = 40 }), image("star2", "event/icon_star", { size = 40 }),
        image("star3", "event/icon_star", { size = 40 }), image("star4", "event/icon_star", { size = 40 }) }),
      part("item_box", { name = "itembox2x", scale = 0.8 }),
      text("desc", "", { grow = true, rich = true, font = "small", active = false }),
    },
  }),
  button("btn_sure", "$btn_ok", { w = 300 }),
}
