-- The new guild bosses' heads on the hub's guild card ("boss_" and the picture id), as the world bosses' are drawn.
local art = require "art"

local BOSSES = {
  { pic = 30311, emoji = "🔥", light = "#8a4a1a", dark = "#2a150a" },
  { pic = 30312, emoji = "🐸", light = "#2a6a4a", dark = "#0e2a1a" },
  { pic = 30305, emoji = "🔥", light = "#7a3a2a", dark = "#2a100a" },
}

local pictures = {}
for _, boss in ipairs(BOSSES) do
  local gradient = ('<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
    .. '<stop offset="1" stop-color="%s"/></linearGradient></defs>'):format(boss.light, boss.dark)
  pictures["boss_" .. boss.pic] = art.svg(180, 180, gradient .. '<rect width="180" height="180" rx="20" fill="url(#g)"/>'
    .. art.glyph(boss.emoji, 90, 90, 130))
end
return pictures
