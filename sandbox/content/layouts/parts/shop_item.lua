-- A shop entry's cell (ShopUtils::UpdateShopItem): the item's box, its discount, the month-card mark, and under it the
-- price or the "bought" mark with the units left.
local o, placement = options_with_placement(..., "name")

return node(o.name or "shopitem", placement, { size = { 220, 300 }, tap = true,
  image("frame", "cell", { fill = true }),
  node("boxslot", { at = "top", pos = { 0, -14 }, size = 150, part("item_box", { name = "itembox", fill = true, tap = false }) }),
  image("discount", "round", { at = "top_left", size = { 90, 44 }, color = "#c0392b", active = false,
    text("Text", { fill = true, font = 22, color = "white" }) }),
  image("icon_yueka_plus", "round", { at = "top_right", size = 48, color = "#d9b43a", active = false,
    text("Text", "+", { fill = true, font = "heading", color = "white" }) }),
  -- A head pin's preview, which the shop page shows on its pins.
  button("btn_pin_check", "", { sprite = "btn_plus", at = "bottom_right", pos = { -4, 86 }, size = 48, active = false }),
  column("bottombox", { at = "bottom", pos = { 0, 10 }, w = 200, gap = 2,
    text("gotflag", { font = "small", color = "green", active = false }),
    row("money_item", { gap = 4, text("price", { font = "small", rich = true }), text("num", { font = "small" }) }),
    text("text_xiangou", { font = 22, color = "dim", active = false }),
  }),
})
