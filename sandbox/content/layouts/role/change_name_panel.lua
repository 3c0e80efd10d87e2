-- A new name, for a rename card or its price.
return dialog { title = "$rename_title", close = "btn_exit", w = 860,
  text("tip", "$rename_tip", { color = "dim" }),
  input("input", "$rename_hint", { limit = 14 }),
  button("btn_sure", "", { w = 400, h = 120,
    text("price", "", { at = "center", size = { 360, 60 }, rich = true, outline = true }) }),
}
