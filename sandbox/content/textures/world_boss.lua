-- The world bosses' pictures: the backdrop of the boss's screen by its model ("bg_" and the model id), its portrait
-- in the tips ("img_boss" and the picture id) and its head in the battle's result ("boss_" and the picture id).
local art = require "art"

local BOSSES = {
  { res = 12201, pic = 30301, emoji = "🔥", light = "#7a2f2a", dark = "#2a0f0e" },
  { res = 21061, pic = 30302, emoji = "🌊", light = "#2a4f7a", dark = "#0e1a2a" },
}

local pictures = {}
for _, boss in ipairs(BOSSES) do
  local gradient = ('<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
    .. '<stop offset="1" stop-color="%s"/></linearGradient></defs>'):format(boss.light, boss.dark)
  pictures["bg_" .. boss.res] = art.svg(500, 590, gradient .. '<rect width="500" height="590" fill="url(#g)"/>'
    .. '<circle cx="250" cy="230" r="190" fill="#ffffff" fill-opacity="0.06"/>')
  pictures["img_boss" .. boss.pic] = art.svg(820, 420, gradient .. '<rect width="820" height="420" rx="24" fill="url(#g)"/>'
    .. art.glyph(boss.emoji, 410, 210, 300))
  pictures["boss_" .. boss.pic] = art.svg(180, 180, gradient .. '<rect width="180" height="180" rx="20" fill="url(#g)"/>'
    .. art.glyph(boss.emoji, 90, 90, 130))
end
return pictures
