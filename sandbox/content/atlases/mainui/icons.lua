-- The main screen's icons, by the names of its bars' buttons.
local art = require "art"

local icons = {
  risk = "🗺️", friend = "🦸", task = "📜", gang = "🛡️", shop = "🛒", mail = "✉️", tiplist = "🏆", bag = "🎒",
  summon = "🔮", sign = "📅", activity = "🎉", firstcharge = "💎", riskway = "🧭", custom_gift = "🎁",
  chargehero = "⚜️", summon3x = "🌟", summonss = "👑", equipss = "🗡️", equips = "🪓", exchange_shop = "🔁",
  question = "📝", multilevel = "🎖️", addition_award = "📈", lantu = "🛤️", activity_gift = "🎀", ads_gift = "📺",
  day_gift = "☀️", multi_gift = "🧺", chargeachieve = "🏅", gift_list = "🗓️", builder = "🔨", lock = "🔒",
  bonus = "⏫", chat = "💬", icon_chat_world = "🌐", icon_chat_gang = "🛡️", daily = "✅", team = "👷", arrow = "◀️", act_festival = "🎆",
}

local pictures = {}
for name, emoji in pairs(icons) do pictures[name] = art.emoji(emoji, 96) end
return pictures
