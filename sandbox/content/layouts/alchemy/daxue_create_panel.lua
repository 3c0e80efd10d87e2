-- Orders heroes of a researched university recipe, or starts its research: the product, the price beside what the
-- player holds, the time, and for training the number of heroes.
local price_line = node("list_item", { size = { 150, 200 }, tap = true,
  node("box", { at = "top", size = 140, image("bg", "cell", { fill = true, solid = true }), picture("icon", { fill = 16 }) }),
  text("number", "", { at = "bottom", size = { 150, 50 }, font = 24, rich = true, shrink = true }),
})

local function step(name, label)
  return button(name, label, { style = "blue", w = 120, h = 90, font = 32 })
end

return dialog { title = "$daxue_title", close = "btn_exit",
  row("item_info", { gap = 30, w = 780,
    node("builiding_info", { size = 180, node("head", { fill = true, image("bg", "cell", { fill = true }), picture("icon", { fill = 14 }) }) }),
    text("state1", "", { w = 560, h = 180, font = 28, wrap = true, shrink = true, align = "left" }),
  }),
  node("condition_info", { size = { 780, 220 },
    list("list", { horizontal = true, view = "scroll", fill = true, gap = 20, bg = false, price_line }) }),
  row { gap = 12, image("clock", "clock", { size = 40 }), text("times", "", { font = "small" }) },
  row("input_bar", { gap = 14,
    with = { component("NumberInput", { input = ref "num_input" }) },
    step("btn_delten", "-10"), step("btn_del", "-1"),
    input("num_input", { w = 200, content = "IntegerNumber", limit = 6 }),
    step("btn_add", "+1"), step("btn_addten", "+10"),
  }),
  button("btn_forge", "$daxue_btn_train", { w = 360 }),
}
