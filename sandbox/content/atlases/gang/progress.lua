-- The bars of a boss's health by its colour (0 has none), which the world boss's and the guild's windows draw as a
-- clipped fill over the track.
local art = require "art"
local draw = require "figures.draw"
local elements = require "elements"

local pictures = {}
for color = 0, 5 do
  local light, dark = table.unpack(elements.TONES[color])
  pictures["img_progress_arrtri" .. color] = art.svg(420, 40, draw.shade("bar", light, dark)
    .. '<rect x="0" y="0" width="420" height="40" rx="14" fill="url(#bar)"/>'
    .. '<rect x="10" y="6" width="400" height="9" rx="4" fill="#ffffff" fill-opacity="0.3"/>')
end
return pictures
