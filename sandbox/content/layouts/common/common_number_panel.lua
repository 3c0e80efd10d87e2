local function ten(name, label) return button(name, label, { style = "blue", w = 140, h = 100 }) end

return dialog { title = "", close = "btn_exit",
  column("content", { gap = 36,
    text "desc",
    row { gap = 12,
      ten("btn_delten", "-10"),
      row("input_bar", { gap = 4,
        with = { component("NumberInput", { input = ref "num_input", btnAdd = ref "btn_add", btnDec = ref "btn_dec" }) },
        button("btn_dec", { sprite = "btn_minus" }),
        input("num_input", { w = 240, content = "IntegerNumber", limit = 9 }),
        button("btn_add", { sprite = "btn_plus" }),
      }),
      ten("btn_addten", "+10"),
    },
    button("btn_max", "$number_max", { style = "green", w = 220, h = 100 }),
  }),
  row { button("btn_no", "$btn_cancel", { style = "blue" }), button "btn_yes" },
}
