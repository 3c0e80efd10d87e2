-- The season bosses' backdrops by their `pic_bg` ("bg_" and the name), one for each difficulty.
local art = require "art"

local BACKDROPS = {
  { name = "season_1", light = "#3f6a2a", dark = "#12200e" },
  { name = "season_2", light = "#2a4f7a", dark = "#0e1a2a" },
  { name = "season_3", light = "#7a2f2a", dark = "#2a0f0e" },
}

local pictures = {}
for _, backdrop in ipairs(BACKDROPS) do
  local gradient = ('<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
    .. '<stop offset="1" stop-color="%s"/></linearGradient></defs>'):format(backdrop.light, backdrop.dark)
  pictures["bg_" .. backdrop.name] = art.svg(500, 430, gradient .. '<rect width="500" height="430" fill="url(#g)"/>'
    .. '<circle cx="250" cy="200" r="170" fill="#ffffff" fill-opacity="0.06"/>')
end
return pictures
