-- The arena opens: its badge and a word on what it offers.
return dialog { title = "$arena_unlock_title", close = "btn_exit", w = 820,
  picture("icon", "icon_arena_1", { size = 200 }),
  text("desc", "$arena_unlock_desc", { w = 720, wrap = true }),
  button("btn_ok", "$btn_ok", { w = 280 }),
}
