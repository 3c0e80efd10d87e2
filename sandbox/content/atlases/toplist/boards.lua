-- The leaderboards: a tab for each board by its sort id less 200 ("b" the corner mark of the chosen one), the rows'
-- backgrounds ("b" the player's own), the medals of the first three, the arrows of a place gained or lost, the
-- unknown player of a threshold nobody has reached, and the mark of a claimed reward.
local art = require "art"

local TABS = { "🗺️", "⚔️", "🗼", "🔥", "💧", "🌿", "☀️", "🌙", "🛡️" }
local pictures = {}
for index, emoji in ipairs(TABS) do
  pictures["tap_toplist" .. index] = art.svg(140, 110,
    '<rect x="4" y="4" width="132" height="102" rx="20" fill="#3d3350" stroke="#201a2c" stroke-width="6"/>'
    .. art.glyph(emoji, 70, 55, 70))
  pictures["tap_toplist" .. index .. "b"] = art.svg(48, 48, '<circle cx="24" cy="24" r="20" fill="#ffcf33" stroke="#5a3a10" stroke-width="4"/>'
    .. art.glyph(emoji, 24, 24, 26))
end
local function band(fill, edge)
  return art.svg(120, 120, ('<rect x="3" y="3" width="114" height="114" rx="22" fill="%s" stroke="%s" stroke-width="6"/>'):format(fill, edge),
    { border = { 30, 30, 30, 30 } })
end
pictures.bg_common10 = band("#2c2538", "#18131f")
pictures.bg_common10b = band("#4a3b22", "#ffcf33")
for index, emoji in ipairs { "🥇", "🥈", "🥉" } do
  pictures["icon_" .. ({ "1st", "2nd", "3rd" })[index]] = art.emoji(emoji, 96)
end
pictures.icon_up = art.svg(40, 40, '<path d="M20 4 L36 30 L4 30 Z" fill="#4fdc4a"/>')
pictures.icon_down = art.svg(40, 40, '<path d="M20 36 L36 10 L4 10 Z" fill="#ff5238"/>')
pictures.icon_unkown = art.svg(110, 110, '<circle cx="55" cy="55" r="50" fill="#3a3a4a" stroke="#18181f" stroke-width="6"/>'
  .. '<text x="55" y="76" font-family="DejaVu Sans" font-weight="bold" font-size="62" text-anchor="middle" fill="#9aa0ad">?</text>')
pictures.icon_got = art.emoji("✅", 80)
return pictures
