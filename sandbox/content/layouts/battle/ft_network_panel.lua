return dialog { title = "", close = false,
  text "content",
  row { button("btn_quit", "$fight_give_up", { style = "red", grow = true }), button("btn_wait", { grow = true }) },
}
