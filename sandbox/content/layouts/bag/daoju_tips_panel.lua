-- The tip of an item: its box, name, validity and level, its text, how many to use, and the action.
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
  part("count_input"),
  row("lock_tips", { text("Text", { color = "red" }) }),
  button("btn1", { w = 360 }),
}
