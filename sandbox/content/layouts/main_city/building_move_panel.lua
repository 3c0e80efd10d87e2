-- While a building moves: a hint and the cancel button over the live town.
return screen {
  row("bar", { at = "bottom", pos = { 0, 260 }, bg = "plate", pad = { 40, 20 }, gap = 30,
    text("title", "", { w = 560, wrap = true }),
    button("btn_canel", "$btn_cancel", { style = "blue", w = 240 }),
  }),
  button("btn_exit", "", { sprite = "btn_close", at = "top_right", pos = { -40, -40 }, w = 96, h = 96, active = false }),
}
