-- The choice of a line-up's leader: one row for each hero with a camp skill, one of them chosen.
local leader = item("leader", { h = 190, gap = 20,
  part("skill_box", { name = "skillbox" }),
  column { grow = true, gap = 6, align = "top_left",
    text("title", { color = "gold", align = "left" }),
    text("desc", { font = 28, color = "dim", align = "top_left", wrap = true, w = 620 }),
  },
})

return dialog { close = "btn_exit", w = 960,
  node("titlebox", { w = "wide", h = 70, text("Text", { fill = true, font = "title", color = "gold" }) }),
  node("leaders", { w = "wide", h = 600, list("list", { fill = true, gap = 10, select = true, leader }) }),
  row { button("btn_sure", "$btn_ok") },
}
