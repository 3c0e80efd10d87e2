-- A plate with a title, a text, items and a button: part("tip_bubble", { width = 520, title = "left" }), where
-- `title` aligns the title.
local o = options(..., "width title")

return column { bg = "plate", w = o.width, pad = { 36, 30 }, gap = 16,
  column("title", { text("Text", { color = "gold", align = o.title }) }),
  text("content", { font = 34 }),
  list("itemlist", { horizontal = true, scroll = false, node("slot", { size = 150, part("item_box", { name = "item" }) }) }),
  button("btn1", { h = 100 }),
}
