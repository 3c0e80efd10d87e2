-- The special task that the daily tasks lead to: its text and rewards.
return dialog { close = "btn_exit", w = 760,
  text("title", "", { font = "title", color = "gold" }),
  text("tips", "", { font = "small", wrap = true, w = 680 }),
  list("item_group", { horizontal = true, scroll = false, gap = 12, w = 680, h = 150,
    node("reward", { size = 130, tap = true,
      part("item_box", { name = "itembox", fill = true, tap = false }),
      node("beilv", { at = "bottom_left", size = { 64, 36 }, image("bg", "round", { fill = true, color = "#140f24c0" }),
        text("Text", "", { fill = true, font = "small", color = "gold", outline = true, shrink = true }) }),
    }) }),
  button("btn_ok", "$btn_ok"),
}
