-- The season bosses' backdrops by their `pic_bg` ("bg_" and the name), one for each difficulty, and each boss's
-- portrait in the boss's tips ("img_boss" and the picture id), drawn as the world bosses' are.
local art = require "art"

local BACKDROPS = {
  { name = "season_1", light = "#3f6a2a", dark = "#12200e" },
  { name = "season_2", light = "#2a4f7a", dark = "#0e1a2a" },
  { name = "season_3", light = "#7a2f2a", dark = "#2a0f0e" },
}

local BOSSES = {
  { pic = 30311, emoji = "🔥", light = "#8a4a1a", dark = "#2a150a" },
  { pic = 30312, emoji = "🐸", light = "#2a6a4a", dark = "#0e2a1a" },
  { pic = 30313, emoji = "🐺", light = "#5a3a6a", dark = "#1a0e2a" },
}

local function gradient(light, dark)
  return ('<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
    .. '<stop offset="1" stop-color="%s"/></linearGradient></defs>'):format(light, dark)
end

local pictures = {}
for _, backdrop in ipairs(BACKDROPS) do
  pictures["bg_" .. backdrop.name] = art.svg(500, 430, gradient(backdrop.light, backdrop.dark)
    .. '<rect width="500" height="430" fill="url(#g)"/><circle cx="250" cy="200" r="170" fill="#ffffff" fill-opacity="0.06"/>')
end
for _, boss in ipairs(BOSSES) do
  pictures["img_boss" .. boss.pic] = art.svg(820, 420, gradient(boss.light, boss.dark)
    .. '<rect width="820" height="420" rx="24" fill="url(#g)"/>' .. art.glyph(boss.emoji, 410, 210, 300))
end
return pictures
