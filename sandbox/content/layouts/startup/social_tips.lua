return dialog { title = "$social_title", close = "btn_exit",
  text("tip", "$social_tip"),
  button("btn_go", "$social_go", { w = 420 }),
}
