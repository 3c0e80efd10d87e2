-- Boosts a producer's output: its hourly output and the running boost's time left, the boost item held, how many to
-- use and what they give.
local function ten(name, label) return button(name, label, { style = "blue", w = 150, h = 96 }) end

return dialog { title = "$mcity_boost_title", close = "btn_exit",
  row("1", { gap = 16, text("title1", "$mcity_boost_output", { color = "dim" }), text("val1", "", { rich = true, w = 360, align = "left" }) }),
  row("2", { gap = 16, active = false, text("title2", "$mcity_boost_left", { color = "dim" }), text("val2", "", { rich = true, w = 360, align = "left" }) }),
  node("equip_item", { size = 170, image("frame", "cell", { fill = true }), picture("icon", { fill = 14 }),
    text("num", "", { at = "bottom_right", pos = { -12, 22 }, font = "small", outline = true }) }),
  text("tips", "", { font = "small", wrap = true, w = 760 }),
  row { gap = 12,
    ten("btn_delten", "-10"),
    row("common_input_bar1", { gap = 4,
      with = { component("NumberInput", { input = ref "num_input", btnAdd = ref "btn_add", btnDec = ref "btn_del" }) },
      button("btn_del", { sprite = "btn_minus" }),
      input("num_input", { w = 200, content = "IntegerNumber", limit = 9 }),
      button("btn_add", { sprite = "btn_plus" }),
    }),
    ten("btn_addten", "+10"),
  },
  button("btn_func", "", { w = 360 }),
}
