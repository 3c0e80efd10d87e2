-- A titled list of items with their counts, such as a battle's drops so far.
return dialog { close = "btn_exit",
  column("title_style2", { text("Text", { color = "gold", font = "heading" }) }),
  list("items_group", { columns = 4, cell = { 160, 160 }, h = 520, w = 720, part("item_box", { name = "item" }) }),
}
