return dialog { title = "$fail_tip_title", close = "btn_exit", w = 920,
  list("list", { gap = 16, h = 640,
    item { picture("Image", "head_10101", { size = 120 }),
      column { grow = true, align = "left", text("title", "", { font = "heading", align = "left" }), text("content", "", { font = "small", align = "left", wrap = true, w = 520 }) },
      button("btn_goto", "$fail_tip_goto", { style = "green" }) } }),
  button("btn_sure", "$btn_ok"),
}
