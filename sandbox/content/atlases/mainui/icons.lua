-- The main screen's icons, by the names of its bars' buttons.
local art = require "art"
local draw = require "figures.draw"

local icons = {
  risk = "🗺️", friend = "🦸", task = "📜", gang = "🛡️", shop = "🛒", mail = "✉️", tiplist = "🏆", bag = "🎒",
  summon = "🔮", activity = "🎉", firstcharge = "💎", riskway = "🧭", custom_gift = "🎁",
  chargehero = "⚜️", summon3x = "🌟", summonss = "👑", equipss = "🗡️", equips = "🪓", exchange_shop = "🔁",
  question = "📝", multilevel = "🎖️", addition_award = "📈", lantu = "🛤️", activity_gift = "🎀", ads_gift = "📺",
  day_gift = "☀️", multi_gift = "🧺", chargeachieve = "🏅", gift_list = "🗓️", builder = "🔨", lock = "🔒",
  bonus = "⏫", chat = "💬", icon_chat_world = "🌐", icon_chat_gang = "🛡️", daily = "✅", icon_task_chest1 = "🧰", speed = "⏩", team = "👷", arrow = "◀️", act_festival = "🎆",
  -- The period activities' entrances on the strip, by the pictures of their rows.
  act_lights = "🏮", act_starfall = "🌠", act_harvest = "🌾",
}

local pictures = {}
for name, emoji in pairs(icons) do pictures[name] = art.emoji(emoji, 96) end
-- The sign-in's calendar page is blank: a date on it would be wrong on every other day.
pictures.sign = art.svg(96, 96, table.concat {
  '<rect x="10" y="14" width="76" height="74" rx="10" fill="#fbf7ef" stroke="#140f24" stroke-width="4"/>',
  '<path d="M10 24a10 10 0 0 1 10-10h56a10 10 0 0 1 10 10v12H10z" fill="#e0453a" stroke="#140f24" stroke-width="4"/>',
  '<rect x="28" y="6" width="8" height="18" rx="4" fill="#6b6478" stroke="#140f24" stroke-width="3"/>',
  '<rect x="60" y="6" width="8" height="18" rx="4" fill="#6b6478" stroke="#140f24" stroke-width="3"/>',
})
-- The account's binding: a shield that keeps the progress, with the link to the platform account on it.
pictures.bind = art.svg(128, 128, table.concat {
  draw.shade("bind_shield", "#7fb8ff", "#2f62c9"),
  draw.shape("M64 8 L110 24 V58 C110 90 90 110 64 122 C38 110 18 90 18 58 V24 Z", "url(#bind_shield)", 5),
  draw.patch("M64 20 L98 32 V58 C98 82 84 98 64 108 Z", "#ffffff", 0.18),
  '<g transform="rotate(-40 64 64)">',
  draw.times(2, function(i)
    local x = i == 1 and 28 or 56
    return ('<rect x="%d" y="50" width="44" height="28" rx="14" fill="none" stroke="%s" stroke-width="15"/>'):format(x, draw.INK)
      .. ('<rect x="%d" y="50" width="44" height="28" rx="14" fill="none" stroke="#ffd36a" stroke-width="7"/>'):format(x)
  end),
  -- The first link again over the second where it passes in front.
  '<rect x="28" y="50" width="44" height="28" rx="14" fill="none" stroke="#ffd36a" stroke-width="7" stroke-dasharray="0 70 30 200"/>',
  "</g>",
})
return pictures
