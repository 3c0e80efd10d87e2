return dialog { title = "$function_open_title",
  image("function_icon", "icon_new", { size = 160, active = false }),
  text("content", "$function_open_text", { w = 760, wrap = true }),
  button("btn_confirm", "$btn_ok"),
}
