return dialog { title = "$question_title", close = "btn_exit",
  text "tip",
  column("rewards", { list("list", { horizontal = true, scroll = false, part("item_box", { name = "item" }) }) }),
  row("timeout", { gap = 12, image("icon_clock", "clock"), text("Text", { color = "gold" }) }),
  row { button("btn_go", "$question_go", { w = 420 }), button("btn_get", { style = "green" }) },
}
