-- The choice of a line-up's leader: one row for each hero with a camp skill, one of them chosen.
local leader = part("skill_line", { name = "leader" })

return dialog { close = "btn_exit", w = 960,
  node("titlebox", { w = "wide", h = 70, text("Text", { fill = true, font = "title", color = "gold" }) }),
  node("leaders", { w = "wide", h = 600, list("list", { fill = true, gap = 10, select = true, leader }) }),
  row { button("btn_sure", "$btn_ok") },
}
