-- The bosses' health bars, one for each colour of the boss (0 has none), drawn as a fill over the track.
local art = require "art"
local draw = require "figures.draw"
local elements = require "elements"

local pictures = {}
for color = 0, 5 do
  local light, dark = table.unpack(elements.TONES[color])
  pictures["img_boss_hp" .. color] = art.svg(400, 36, draw.shade("hp", light, dark)
    .. '<rect x="0" y="0" width="400" height="36" rx="12" fill="url(#hp)"/>'
    .. '<rect x="8" y="5" width="384" height="8" rx="4" fill="#ffffff" fill-opacity="0.35"/>')
end
return pictures
