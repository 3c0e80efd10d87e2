return dialog { title = "$head_get_title", close = "btn_exit", w = 760,
  text("tip", "$head_get_tip", { color = "dim" }),
  column("rewards", { list("list", { columns = 4, scroll = false, icon_cell "headitem" }) }),
  button("btn_ok", "$btn_ok", { w = 360 }),
}
