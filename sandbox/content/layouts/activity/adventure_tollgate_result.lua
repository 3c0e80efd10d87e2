-- A won stage of the adventure, over its battle: the clear time, the rewards revealed one by one, and the ways back
-- to the map or into the stage again.
-- A reward as the campaign's reveal draws it: the box, the store's gauge and the bonus's badge.
local reward = node("entry", { size = { 180, 240 },
  part("item_box", { name = "itembox3x", at = "top" }),
  node("bottombox", { at = "bottom", size = { 170, 30 }, node("bottom2", { fill = true, active = false,
    node("expbox", { fill = true, image("slider", "bar_track", { fill = true }), text("percent", { fill = true, font = 20 }) }) }) }),
  image("reward", "plate", { at = "bottom", pos = { 0, 38 }, size = { 120, 42 }, active = false,
    text("Text", { fill = true, font = 26, color = "gold" }) }),
})

return dialog { title = "$adventure_result_title", close = false, w = 900,
  column("result_info", { gap = 8,
    row("info1", { w = 760, gap = 20,
      text("Text1", "$adventure_result_time", { w = 300, align = "left" }),
      text("Text2", "", { w = 440, align = "right", color = "gold", font = "heading", shrink = true }),
    }),
  }),
  column("content", { w = 820,
    list("list", { columns = 4, cell = { 180, 240 }, h = 500, reward }),
  }),
  row { gap = 30,
    button("btn_retry", "$adventure_retry", { style = "blue", w = 320 }),
    button("btn_leave", "$adventure_leave", { w = 320 }),
  },
}
