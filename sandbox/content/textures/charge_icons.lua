-- The store products' pictures: "charge_gold1" to 6 by size of the pack, the cards, gift packs and funds.
local art = require "art"

local function tile(emoji, light, dark, size)
  return art.svg(size, size, ('<defs><radialGradient id="g"><stop offset="0" stop-color="%s"/>'
    .. '<stop offset="1" stop-color="%s"/></radialGradient></defs><rect width="%d" height="%d" rx="%d" fill="url(#g)"/>')
    :format(light, dark, size, size, size // 6) .. art.glyph(emoji, size / 2, size * 0.45, size * 0.6))
end

local pictures = {}
local gems = { "💎", "💎", "💰", "🧰", "🏦", "👑" }
for i, emoji in ipairs(gems) do pictures["charge_gold" .. i] = tile(emoji, "#7fd4ff", "#1c3f8a", 200) end
pictures.charge_card1 = tile("📅", "#ffe28a", "#8a5a12", 200)
pictures.charge_card2 = tile("🌟", "#ffc6f0", "#6a1f7a", 200)
pictures.charge_card4 = tile("🎫", "#b8f5a0", "#2a6a1c", 200)
pictures.charge_gift = tile("🎁", "#ffb0a0", "#8a231c", 200)
pictures.charge_fund = tile("📈", "#a0f0e0", "#1c6a5a", 200)
return pictures
