-- Before an early roll: what it costs, and within the offer's last hour how long the offer still runs.
return dialog { close = "btn_exit", w = 800,
  text("title", "", { w = 720, wrap = true }),
  row("info", { gap = 8, active = false,
    image("icon_clock", "clock", { size = 32 }),
    text("Text", "", { w = 680, align = "left", font = "small", color = "gold" }) }),
  row { gap = 30, button("btn_no", "$btn_cancel", { style = "blue", w = 260 }), button("btn_ok", "$btn_ok", { w = 260 }) },
}
