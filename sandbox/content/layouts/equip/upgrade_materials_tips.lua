-- The pieces that may be fed into a piece, up to five of them ticked.
return dialog { title = "$equip_select_title", close = "btn_exit",
  list("item_list", { columns = 4, cell = { 170, 170 }, h = 720, w = 780, select = true,
    node("equipitem", { size = 160,
      part("item_box", { name = "item", at = "center", tap = false }),
      image("select", "check_box", { at = "top_right", size = 44, image("tick", "check", { fill = true }) }),
    }),
  }),
  button("btn_add", "$equip_select_ok", { w = 360 }),
}
