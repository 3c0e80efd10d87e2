return dialog { close = "btn_exit",
  text("content", "$replay_fetching"),
  image("track", "bar_track", { w = "wide", h = 44,
    image("silder", "bar_gold", { fill = 6, fields = { type = "Filled", fillMethod = "Horizontal", fillAmount = 0 } }) }),
}
