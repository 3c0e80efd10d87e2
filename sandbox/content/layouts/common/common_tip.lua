return dialog { title = "", close = "btn_exit",
  text "content",
  text("tip", { font = "small", color = "gold" }),
}
