-- A picker of up to four items, for SelectItemsLogic, which handles the node "picker".
return dialog { title = "$item_picker_title", close = "btn_exit",
  node("picker", { w = 720, h = 380,
    node("scroll", { fill = true, light_list("list", "item_box_select", { columns = 4, cell = { 160, 160 }, fill = true }) }),
  }),
}
