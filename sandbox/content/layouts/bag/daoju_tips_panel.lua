-- The tip of an item: its box, name, validity and level, its text, how many to use, and the action.
local function ten(name, label) return button(name, label, { style = "blue", w = 150, h = 96 }) end

return dialog { close = "btn_exit",
  row("topbox", { w = 780, gap = 24, align = "left",
    part("item_box", { name = "itembox" }),
    column { gap = 8, align = "left", grow = true,
      text("name", { font = "heading", align = "left" }),
      text("validtime", { color = "green", align = "left" }),
      text("validlevel", { color = "red", align = "left" }),
    },
    button("btn_share", "$btn_share", { style = "blue", w = 150, h = 84 }),
  }),
  text("content", { w = 780, align = "left", wrap = true }),
  -- The tens go with the count, which an item used one at a time hides.
  row("input_bar", { gap = 12,
    with = { component("NumberInput", { input = ref "num_input", btnAdd = ref "btn_add", btnDec = ref "btn_del" }) },
    ten("btn_delten", "-10"),
    row { gap = 4,
      button("btn_del", { sprite = "btn_minus" }),
      input("num_input", { w = 200, content = "IntegerNumber", limit = 9 }),
      button("btn_add", { sprite = "btn_plus" }),
    },
    ten("btn_addten", "+10"),
  }),
  row("lock_tips", { text("Text", { color = "red" }) }),
  button("btn1", { w = 360 }),
}
