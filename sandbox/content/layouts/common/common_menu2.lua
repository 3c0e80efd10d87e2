return dialog { title = "", close = "btn_exit", w = 800,
  list("btnlist", { scroll = false, gap = 24, button("choice", { w = 560 }) }),
  text("tip", { font = "small", color = "dim" }),
}
