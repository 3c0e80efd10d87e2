-- The languages the next start may show, the current one ticked.
local lang = item("langitem", { h = 110, tap = true,
  text("name", "", { grow = true, align = "left" }),
  text("name2", "", { font = "small", color = "dim", w = 300, align = "right" }),
})

return dialog { title = "$lang_title", close = "btn_exit", w = 860,
  node("content", { w = "wide", h = 1000, list("list", { fill = true, gap = 10, select = true, lang }) }),
  button("btn_ok", "$btn_ok", { w = 360 }),
}
