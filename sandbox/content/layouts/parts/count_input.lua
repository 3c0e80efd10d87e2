-- An amount by ones and by tens: part("count_input"), the "input_bar" with its `NumberInput`, "num_input",
-- "btn_add", "btn_del", "btn_addten" and "btn_delten".
local function ten(name, label) return button(name, label, { style = "blue", w = 150, h = 96 }) end

return row("input_bar", { gap = 12,
  with = { component("NumberInput", { input = ref "num_input", btnAdd = ref "btn_add", btnDec = ref "btn_del" }) },
  ten("btn_delten", "-10"),
  row { gap = 4,
    button("btn_del", { sprite = "btn_minus" }),
    input("num_input", { w = 200, content = "IntegerNumber", limit = 9 }),
    button("btn_add", { sprite = "btn_plus" }),
  },
  ten("btn_addten", "+10"),
})
