-- The DIY gift: the three chosen slots, the items to choose from, a merchant's words, the time left and the price.
-- A slot is an item box of its own, with the "add" mark of an empty one.
local slots = {}
for i = 1, 3 do
  slots[i] = part("item_box", { name = "additem" .. i })
  table.insert(slots[i].children, button("add", "+", { style = "blue", at = "center", size = 96, font = "huge" }))
end

return dialog { title = "$diy_gift_title", close = "btn_exit",
  row("dialog", { gap = 20,
    picture("npc", "npc_gift_merchant", { size = { 200, 290 } }),
    image("bubble", "plate", { size = { 620, 240 }, text("Text", "", { fill = 20, font = 28, wrap = true, align = "left" }) }),
  }),
  column("top_info", { gap = 10, row("add_items", { gap = 40, table.unpack(slots) }) }),
  column("bottom_info", { gap = 10, active = false,
    list("selectitem_list", { columns = 4, cell = { 165, 165 }, w = 760, h = 360, part("item_box", { name = "item", select = true }) }) }),
  row("timeout", { gap = 10, image("icon_clock", "clock", { size = 44 }), text("Text", "", { color = "gold", outline = true, w = 300 }) }),
  button("btn_buy", "", { style = "green", w = 420 }),
}
