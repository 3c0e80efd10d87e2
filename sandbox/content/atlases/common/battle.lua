-- The floating numbers' digits, which their templates tint, and the colours' badges.
local art = require "art"
local draw = require "figures.draw"
local elements = require "elements"

local function digit(character, width)
  local text = ('<text x="%g" y="66" font-family="DejaVu Sans" font-weight="bold" font-size="72" text-anchor="middle" %%s>%s</text>'):format(width / 2, character)
  return art.svg(width, 80, draw.shade("face", "#ffffff", "#ffffff", "#c8c8d4")
    .. text:format('stroke="#140f24" stroke-width="13" stroke-linejoin="round"') .. text:format('fill="url(#face)"'))
end

local pictures = { ["fight_num_%2d"] = digit("-", 40) }
for value = 0, 9 do pictures["fight_num_" .. value] = digit(value, 62) end
for color = 1, 5 do pictures["icon_element" .. color] = art.svg(80, 80, elements.badge(color, 40, 40, 80)) end

return pictures
