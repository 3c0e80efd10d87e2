-- The body of a gift offer window (CommonGiftChargePanel) for each of its trees: the pack's picture, title and
-- description, its items, bonus, limit, countdown and price, and the character in the frame's bottom left corner.
-- part("gift_offer", { npc = true, limit = true }).
local o = options(..., "npc limit title")

local words = { text("tips", "", { font = 28, wrap = true, w = 520, align = "left" }) }
if o.title ~= false then table.insert(words, 1, text("title", "", { font = "heading", color = "gold", outline = true, align = "left" })) end
words.gap, words.w, words.align = 10, 560, "left"

local body = {}
if o.npc then body[#body + 1] = picture("npc", "npc_gift_merchant", { at = "bottom_left", pos = { 30, 30 }, size = { 180, 262 }, active = false }) end
body[#body + 1] = row { gap = 24, picture("icon", "gift_pack_gold", { size = 220 }), column(words) }
body[#body + 1] = image("item_info", "cell", { size = { 780, 200 },
  node("scroll_rect_item", { fill = 10, list("item_group", { horizontal = true, w = 760, h = 180, gap = 10, part("reward_cell", { name = "reward" }) }) }) })
body[#body + 1] = node("awardbox", { size = { 760, 56 }, active = false, text("Text", "", { fill = true, color = "gold", outline = true }) })
if o.limit then body[#body + 1] = text("buy_limite", "", { font = 26 }) end
body[#body + 1] = row("times", { gap = 10, image("icon_clock", "clock", { size = 44 }), text("Text", "", { color = "gold", outline = true }) })
-- A pack on sale writes its price over the caption; a pack sold out keeps it, greyed.
body[#body + 1] = button("btn_get", "$gift_offer_done", { style = "green", w = 420 })
return body
