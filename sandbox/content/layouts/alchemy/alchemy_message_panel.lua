-- A result of the alchemy house: the product, its count when items were collected, and what happened.
return dialog { title = "$alchemy_message_title", close = "btn_exit",
  node("item", { size = 180,
    image("bg", "cell", { fill = true, picture("icon", { fill = 12 }) }),
    text("number", "", { at = "bottom_right", size = { 120, 44 }, color = "white", outline = true }) }),
  text("name", "", { font = "title", color = "gold", outline = true }),
  text("Text", "", { font = 30, wrap = true, w = 760 }),
  button("btn_ok", "$btn_ok", { style = "gold", w = 300 }),
}
