return dialog { title = "$network_title", close = false,
  column("content", { text "text" }),
  button("btn_ok", "$btn_ok"),
}
