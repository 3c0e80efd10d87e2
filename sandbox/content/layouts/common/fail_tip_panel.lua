return dialog { title = "$fail_tip_title", close = "btn_exit", w = 920,
  list("list", { gap = 16, h = 680,
    item { h = 210, gap = 20, picture("Image", "head_10101", { size = 110 }),
      column { grow = true, w = 400, gap = 6, align = "left",
        text("title", "", { color = "gold", align = "left", w = 400 }),
        text("content", "", { font = "small", align = "left", wrap = true, w = 400 }) },
      button("btn_goto", "$fail_tip_goto", { style = "green", w = 180 }) } }),
  button("btn_sure", "$btn_ok"),
}
