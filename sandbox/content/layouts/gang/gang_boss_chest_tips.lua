-- What a guild boss's reward box may hold: the box, and each group or item with its chance.
local line = item { size = { 820, 70 }, bg = "well",
  text("name", "", { at = "left", pos = { 20, 0 }, w = 560, align = "left", shrink = true }),
  text("value", "", { at = "right", pos = { -20, 0 }, w = 200, align = "right", color = "gold" }),
}

return dialog { close = "btn_exit", w = 900,
  row("topbox", { gap = 20, w = 840,
    node("chest", { size = 150, image("bg", "bg_item_bag0", { fill = true }), picture("icon_chest", { fill = 14 }) }),
    text("chest_name", "", { w = 640, align = "left", font = "heading", color = "gold" }),
  }),
  node("content", { size = { 860, 700 }, list("reward_list", { fill = true, gap = 6, line }) }),
  button("btn_ok", "$btn_ok", { w = 300 }),
}
