-- The servers the account may move to: those it has played on, the newest and the current one.
local server = item("serveritem", { h = 150, tap = true, gap = 20,
  node("head", { size = 120,
    image("icon_bg", "cell", { fill = true }),
    picture("icon", "head_11101", { fill = 10 }),
    image("border", "common2/bg_head_man", { fill = true }),
    row("level", { at = "bottom_right", bg = "well", pad = { 8, 2 }, text("Text", "1", { font = "small" }) }),
  }),
  text("severname", "", { grow = true, align = "left" }),
  text("icon_new_sever", "$server_new", { font = "small", color = "green", w = 160, active = false }),
  text("icon_my_sever", "$server_mine", { font = "small", color = "gold", w = 200, active = false }),
})

return dialog { title = "$server_title", close = "btn_exit", w = 900,
  row("area_info", { w = "wide", gap = 20, text("severname", "", { grow = true, align = "left", color = "dim" }),
    button("btn_area_switch", "$server_area_switch", { style = "blue", w = 280, font = "small" }) }),
  list("content", { w = "wide", h = 900, gap = 10, server }),
}
