-- Rewards received or to claim: the items pop in one by one, and the button shows the claim state.
return dialog { title = "", close = "btn_exit",
  text("Text", { wrap = true, w = 760 }),
  column("rewards", { w = 760,
    list("list", { columns = 4, cell = { 160, 160 }, h = 360, node("cell", { size = 160, part("item_box", { name = "item" }) }) }),
  }),
  row("btn_group", { gap = 16,
    button("btn_ok", "$btn_ok", { w = 360 }),
    row("got", { w = 360, h = 100, image("mark", "check", { size = 56 }), text("Text", { color = "green" }) }),
  }),
}
