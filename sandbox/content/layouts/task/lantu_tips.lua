-- The season track's rules.
return dialog { title = "$lantu_tips_title", close = "btn_exit", w = 820,
  text("Text", "$lantu_tips_text", { w = 740, font = "small", align = "left", wrap = true }),
  button("btn_no", "$btn_ok"),
}
