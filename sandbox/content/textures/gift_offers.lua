-- The gift offers' pictures: each pack's picture by its `res_id`, the gift tab's cards ("img_gift" and a colour),
-- the large backgrounds of the activity packs ("bg_gift" and a number above 100) and the equipment offers' backdrops.
local art = require "art"

local function card(width, height, from, to, emoji)
  local glyph = emoji and art.glyph(emoji, width / 2, height / 2, math.min(width, height) * 0.6) or ""
  return art.svg(width, height, ('<linearGradient id="b" x2="0.3" y2="1"><stop stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
    .. '<rect width="%d" height="%d" rx="24" fill="url(#b)"/>%s'):format(from, to, width, height, glyph))
end

local pictures = {
  gift_pack_gold = card(220, 220, "#ffd66a", "#b4601a", "🎁"),
  gift_pack_blue = card(220, 220, "#6ab0ff", "#2446a8", "🎁"),
  gift_pack_purple = card(220, 220, "#d08aff", "#5e2aa8", "🎁"),
  gift_pack_green = card(220, 220, "#7fe08a", "#25743a", "🎁"),
  gift_pack_hero = card(220, 220, "#ff9a6a", "#8a2a10", "⚔️"),
  gift_pack_equip = card(220, 220, "#a0a8c0", "#3a3f58", "🛡️"),
  gift_pack_free = card(220, 220, "#fff2b0", "#d8a628", "🆓"),
  bg_equip_ss_gift = card(1000, 1500, "#3a1670", "#120822"),
  bg_equip_ss_gift2 = card(1000, 1500, "#1b3a8c", "#0a1430"),
  bg_gift101 = card(900, 1200, "#6e2a10", "#1e0c04"),
  bg_gift102 = card(900, 1200, "#15502a", "#06180c"),
  npc_gift_merchant = card(420, 620, "#3d7fe0", "#1b2a6e", "🧙"),
}
for n, tone in ipairs { { "#3a5fd0", "#1b2a6e" }, { "#9a44d8", "#3f1670" }, { "#e0902a", "#6e3410" }, { "#3fae5a", "#15502a" } } do
  pictures["img_gift" .. n] = card(960, 420, tone[1], tone[2])
end
return pictures
