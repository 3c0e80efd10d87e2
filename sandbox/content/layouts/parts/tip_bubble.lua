local width, title_alignment = ...

return column { bg = "plate", w = width, pad = { 36, 30 }, gap = 16,
  column("title", { text("Text", { color = "gold", align = title_alignment }) }),
  text("content", { font = 34 }),
  list("itemlist", { horizontal = true, scroll = false, node("slot", { size = 130, icon_cell("item", { size = 130, tap = true }) }) }),
  button("btn1", { h = 100 }),
}
