return dialog { title = "", close = "btn_exit",
  text "tip",
  text("code", { font = "title", color = "gold", rich = false }),
  input "input",
  row { button("btn1", "$btn_cancel", { style = "blue" }), button("btn2", "$btn_ok") },
}
