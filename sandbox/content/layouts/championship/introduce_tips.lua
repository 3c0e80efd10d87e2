-- The championship unlocked: what it is, and the way to it.
return dialog { title = "$championship_intro_title", close = "btn_exit", w = 900,
  image("icon", "championships/icon_win2", { size = 160 }),
  text("Text", "$championship_intro_text", { font = "body", wrap = true, w = 800 }),
  button("btn_go", "$championship_intro_go", { w = 320 }),
}
