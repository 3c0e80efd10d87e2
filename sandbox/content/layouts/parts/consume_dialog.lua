-- Asks to spend: part("consume_dialog", { body = piece }), where the piece shows what is spent.
local o = options(..., "body")

return dialog { title = "$consume_title", close = false,
  text "intro",
  o.body,
  node("remember", { w = "wide", h = 64, toggle("toggle_item", "$message_remember") }),
  row { button("btn_no", "$btn_cancel", { style = "blue" }), button("btn_yes", "$btn_ok") },
}
