-- The game-mode hub's card pictures, "img_wanfa" and the card id, with the mode's name, and the milestones' pictures.
local art = require "art"

local CARDS = {
  [1] = { "🗺️", "#2f5d50", "#16302a", "Campaign" }, [2] = { "⚔️", "#6a3a2a", "#2e1912", "Arena" },
  [3] = { "🐉", "#5a2f66", "#25132b", "Guild Boss" }, [5] = { "🎪", "#2f4f7a", "#141f33", "Event Stages" },
  [6] = { "👹", "#7a2f3a", "#331318", "World Boss" }, [7] = { "🗼", "#4a4a7a", "#1c1c33", "Tower" },
  [8] = { "🏆", "#7a6a2f", "#332c13", "Championship" }, [9] = { "🏰", "#3a5a2f", "#182613", "Guild War" },
  [999] = { "❔", "#3a3a4a", "#18181f", "More Modes" },
}

local pictures = {}
for id, look in pairs(CARDS) do
  local emoji, light, dark, title = table.unpack(look)
  pictures["img_wanfa" .. id] = art.svg(960, 300, ('<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0">'
    .. '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>'
    .. '<rect width="960" height="300" rx="28" fill="url(#g)"/>'
    .. '<text x="900" y="270" text-anchor="end" font-family="sans-serif" font-weight="bold" font-size="46" fill="#f4e6c0">%s</text>')
    :format(light, dark, title) .. art.glyph(emoji, 800, 130, 180))
end
-- The guild boss's card of a player in no guild: the guild's shield, which invites to join one.
pictures.img_wanfa_event = art.svg(200, 200, '<circle cx="100" cy="100" r="92" fill="#25132b" stroke="#f4e6c0" '
  .. 'stroke-width="6"/>' .. art.glyph("🛡️", 100, 100, 120))
-- The championship card's medal, beside its score and rank.
pictures.img_wanfa_championship = art.svg(200, 200, '<circle cx="100" cy="100" r="92" fill="#332c13" stroke="#f4e6c0" '
  .. 'stroke-width="6"/>' .. art.glyph("🏅", 100, 100, 120))
for index, emoji in ipairs { "🔥", "👑" } do pictures["risk_pic" .. index] = art.emoji(emoji, 150) end
return pictures
