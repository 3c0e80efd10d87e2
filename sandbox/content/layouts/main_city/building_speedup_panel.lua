-- Speeds a building's timer up: the time passed and what the choice would take off, the items of the timer's kind and
-- the gold, and how many to use.
local function cell(name)
  return node(name, { size = 170, part("item_box", { name = "itembox", at = "center", tap = false }) })
end
local function fill(name, sprite)
  return image(name, sprite, { fill = 3, with = { component("ClipSlider", { left = 0, right = 0 }) } })
end

return dialog { title = "$mcity_speedup_title", close = "btn_exit",
  node("exp_bar", { size = { 800, 48 },
    image("track", "bar_track", { fill = true }),
    fill("slider", "bar_green"),
    fill("slider2", "common/img_money_progress1"),
    text("percent", "", { fill = true, font = "small", outline = true }),
  }),
  text("jiasu_info", "", { font = "small", wrap = true, w = 780 }),
  list("content", { columns = 4, cell = { 170, 170 }, h = 380, w = 780, select = true, cell "cell" }),
  row("value_info", { gap = 16,
    button("btn_reduse", "-", { style = "blue", w = 96, h = 96 }),
    slider("value_bar", { w = 420 }),
    button("btn_add", "+", { style = "blue", w = 96, h = 96 }),
    text("number", "1", { w = 100 }),
  }),
  button("btn_speedup", "$mcity_btn_speedup", { w = 360 }),
}
