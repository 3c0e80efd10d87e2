-- The items that a gift gave.
return dialog { title = "$gift_list_title", close = "btn_exit",
  column("rewards", { w = 760,
    list("list", { columns = 4, cell = { 160, 160 }, h = 360, part("item_box", { name = "item" }) }),
  }),
  button("btn_ok", "$btn_ok", { w = 360 }),
}
