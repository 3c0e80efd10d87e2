-- The shop window's gift tab (GiftLogic), one card per pack: part("gift_page") as the page "menu_gift".
local o, placement = options_with_placement(..., "name active")

local card = node("giftitem", { size = { 940, 420 },
  picture("bg", "img_gift1", { fill = true }),
  text("name", "", { at = "top_left", pos = { 30, -24 }, font = "heading", outline = true, align = "left", w = 560 }),
  picture("icon", "gift_pack_gold", { at = "left", pos = { 30, 10 }, size = 180 }),
  image("icon_recommend", "shop/icon_hot1", { at = "top_right", pos = { -20, -20 }, size = { 110, 56 }, active = false }),
  image("icon_yueka_plus", "tab_on", { at = "top_left", pos = { 20, -80 }, size = { 140, 44 }, active = false,
    text("Text", "$gift_plus_only", { fill = true, font = 20, color = "gold" }) }),
  image("discount", "plate", { at = "top_left", pos = { 230, -74 }, size = { 200, 50 }, active = false, text("Text", "", { fill = true, font = 22, color = "gold" }) }),
  node("reward_list_box", { at = "center", pos = { 110, 0 }, size = { 640, 180 },
    list("reward_list", { horizontal = true, w = 640, h = 172, gap = 8, part("item_box", { name = "itembox" }) }) }),
  node("awardbox", { at = "bottom_left", pos = { 30, 110 }, size = { 420, 44 }, active = false, text("Text", "", { fill = true, font = 24, color = "gold", outline = true, align = "left" }) }),
  text("buy_limit", "", { at = "bottom_left", pos = { 30, 70 }, size = { 420, 40 }, font = 24, align = "left", active = false }),
  node("times", { at = "bottom_left", pos = { 30, 26 }, size = { 420, 40 }, active = false, text("Text", "", { fill = true, font = 24, color = "gold", align = "left" }) }),
  button("btn_buy", "", { style = "green", at = "bottom_right", pos = { -30, 24 }, w = 300, h = 100 }),
})

return node(o.name or "menu_gift", placement, { fill = true, active = o.active,
  list("content", { dynamic = true, fill = true, gap = 16, card }) })
