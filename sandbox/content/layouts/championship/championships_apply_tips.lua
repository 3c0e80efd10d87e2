-- The confirmation of a changed defence: its heroes and power, what saving it means, and the ways back or on.
return dialog { title = "$championship_defence_title", close = "btn_exit", w = 960,
  column("zhenrong_info", { gap = 10,
    row("power", { gap = 8, image("icon", "hero_card/icon_pmw", { size = 40 }), text("Text", "", { font = "body", color = "gold" }) }),
    list("teamlist", { horizontal = true, scroll = false, gap = 12, w = "fit", h = 180, part("championship_hero", { name = "hero" }) }),
  }),
  text("tip", "", { font = "body", wrap = true, w = 860 }),
  row { gap = 40, button("btn1", "$championship_defence_back", { style = "blue", w = 300 }), button("btn2", "$championship_defence_confirm", { w = 300 }) },
}
