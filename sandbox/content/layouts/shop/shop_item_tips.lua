-- How many units of a shop entry to buy: the item, its text, the amount by ones and tens, the rising price's note,
-- and the price of them together.
return dialog { close = "btn_exit",
  row { w = 780, gap = 24, align = "left",
    part("item_box", { name = "itembox" }),
    text("name", { font = "heading", align = "left", grow = true }),
  },
  text("content", { w = 780, align = "left", wrap = true }),
  part("count_input"),
  text("tip", "", { font = "small", color = "dim" }),
  row("lock_tips", { text("Text", { color = "red" }) }),
  -- The price under the caption, with room between them.
  button("btn_buy", "", { style = "green", w = 420, h = 150,
    text("price", "", { at = "bottom", pos = { 0, 14 }, font = "small", rich = true, outline = true }) }),
}
