-- The kinds that can be built on an empty plot, with their cost and time, and the next kind that a stage unlocks.
local card = node("item", { size = { 940, 220 }, tap = true,
  image("bg", "card", { fill = true }),
  node("builiding_info", { at = "left", pos = { 20, 0 }, size = 180, image("frame", "cell", { fill = true }), picture("icon", { fill = 10 }) }),
  node("building_level", { at = "top_left", pos = { 24, -14 }, size = { 90, 40 }, active = false, text("Text", "", { fill = true, font = "small" }) }),
  column { at = "top_left", pos = { 220, -18 }, gap = 8, align = "left",
    text("text_title", "", { font = "heading", color = "gold", w = 440, align = "left" }),
    node("desc", { size = { 460, 70 }, text("Text", "", { fill = true, font = "small", color = "dim", wrap = true, align = "top_left" }) }),
    text("conditon", "", { font = "small", rich = true, w = 460, align = "left" }),
  },
  column { at = "right", pos = { -24, 0 }, gap = 10, align = "right",
    text("text_price", "", { rich = true, w = 220, align = "right" }),
    row("time_info", { gap = 8, image("clock", "common/clock", { size = 36 }), text("text_time", "", { font = "small", w = 180, align = "left" }) }),
    button("btn_go", "$mcity_btn_go", { style = "blue", w = 200, active = false }),
  },
  image("mask", "white", { fill = true, color = "shade", active = false }),
})

return page { title = "$mcity_list_title", close = "btn_exit",
  part("money_bar"),
  -- Down to the screen's bottom, however tall the screen.
  column("content", { gap = 12, grow = true, list("building_list", { w = 960, grow = true, gap = 12, card }) }),
}
