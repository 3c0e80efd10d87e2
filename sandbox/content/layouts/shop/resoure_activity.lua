-- A running reward addition: its picture, title and text, the time to its end, and the way to the campaign.
return dialog { close = "btn_exit",
  picture("pic", "resource_activity1", { size = { 760, 300 } }),
  text("title", "", { font = "title", color = "gold" }),
  text("tips", "", { w = 760, wrap = true }),
  row("times", { gap = 10, active = false, image("clock", "clock", { size = 36 }), text("Text", "", { font = "small" }) }),
  row { gap = 24,
    button("btn_recharge", "$addition_recharge", { style = "purple", w = 260 }),
    button("btn_reward", "$addition_reward", { style = "grey", w = 260, active = false }),
    button("btn_get", "$addition_go", { w = 260 }),
  },
}
