-- The areas the next start may use, the chosen one ticked.
local area = item("areaitem", { h = 110, tap = true,
  text("Text1", "", { grow = true, align = "left" }),
  text("Text2", "", { font = "small", color = "dim", w = 300, align = "right" }),
})

return dialog { title = "$area_title", close = "btn_exit", w = 860,
  node("content", { w = "wide", h = 700, list("list", { fill = true, gap = 10, select = true, area }) }),
  button("btn_ok", "$btn_ok", { w = 360 }),
}
