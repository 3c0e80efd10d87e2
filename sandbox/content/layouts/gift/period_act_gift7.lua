-- The festival's timed offers as tabs: one per offer, greyed with the time to its start until it starts; the chosen
-- offer's picture, title, rewards, limit, bonus, price and time left.
local tab = node("tab", { size = { 200, 120 },
  image("bg1", "tab", { fill = true, active = false }),
  picture("icon1", "gift_pack_gold", { at = "center", size = 90, active = false }),
  image("bg2", "tab_on", { fill = true, active = false }),
  picture("icon2", "gift_pack_gold", { at = "center", size = 100, active = false }),
  image("state_gray", "well", { fill = true, active = false, text("Text", "", { fill = true, font = 22, color = "dim" }) }),
})

return dialog { title = "$period_gift_title", close = "btn_exit",
  text("title", "", { font = "heading", color = "gold", outline = true }),
  list("tap_list", { horizontal = true, select = true, w = 780, h = 140, gap = 12, tab }),
  column("item_info", { gap = 10, picture("Image", "gift_pack_gold", { size = 220 }), text("tips", "", { font = 30, outline = true }) }),
  part "active_gift_offer",
}
