-- The main screen's icons, by the names of its bars' buttons.
local art = require "art"

local icons = {
  risk = "🗺️", friend = "🦸", task = "📜", gang = "🛡️", shop = "🛒", mail = "✉️", tiplist = "🏆", bag = "🎒",
  summon = "🔮", activity = "🎉", firstcharge = "💎", riskway = "🧭", custom_gift = "🎁",
  chargehero = "⚜️", summon3x = "🌟", summonss = "👑", equipss = "🗡️", equips = "🪓", exchange_shop = "🔁",
  question = "📝", multilevel = "🎖️", addition_award = "📈", lantu = "🛤️", activity_gift = "🎀", ads_gift = "📺",
  day_gift = "☀️", multi_gift = "🧺", chargeachieve = "🏅", gift_list = "🗓️", builder = "🔨", lock = "🔒",
  bonus = "⏫", chat = "💬", icon_chat_world = "🌐", icon_chat_gang = "🛡️", daily = "✅", team = "👷", arrow = "◀️", act_festival = "🎆",
}

local pictures = {}
for name, emoji in pairs(icons) do pictures[name] = art.emoji(emoji, 96) end
-- The sign-in's calendar page is blank: the icon writes the server's day on it.
pictures.sign = art.svg(96, 96, table.concat {
  '<rect x="10" y="14" width="76" height="74" rx="10" fill="#fbf7ef" stroke="#140f24" stroke-width="4"/>',
  '<path d="M10 24a10 10 0 0 1 10-10h56a10 10 0 0 1 10 10v12H10z" fill="#e0453a" stroke="#140f24" stroke-width="4"/>',
  '<rect x="28" y="6" width="8" height="18" rx="4" fill="#6b6478" stroke="#140f24" stroke-width="3"/>',
  '<rect x="60" y="6" width="8" height="18" rx="4" fill="#6b6478" stroke="#140f24" stroke-width="3"/>',
})
return pictures
