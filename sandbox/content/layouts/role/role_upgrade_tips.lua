-- A chapter needs a higher level: the player's level, and the ways to gain one.
return dialog { close = "btn_exit", w = 900,
  node("top", { w = "wide", h = 80, text("Text", "", { fill = true, font = "heading", color = "gold" }) }),
  row { gap = 30,
    part("role_head", { name = "head", size = 170, level = true }),
    node("titlebox", { w = 480, h = 120, text("Text", "", { fill = true, wrap = true, align = "left" }) }),
  },
  grid("ways", { columns = 2, cell = { 360, 110 }, gap = 20,
    button("btn_building", "$levelup_way_building", { style = "blue", font = "small" }),
    button("btn_stage", "$levelup_way_stage", { style = "blue", font = "small" }),
    button("btn_douman", "$levelup_way_douman", { style = "blue", font = "small" }),
    button("btn_event", "$levelup_way_event", { style = "blue", font = "small" }),
  }),
}
