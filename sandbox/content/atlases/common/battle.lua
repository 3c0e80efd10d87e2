-- The floating numbers' digits, which their templates tint, the colours' badges and backgrounds, and the ranks of heroes.
local art = require "art"
local draw = require "figures.draw"
local elements = require "elements"

local function lettering(character, width, ...)
  local text = ('<text x="%g" y="66" font-family="DejaVu Sans" font-weight="bold" font-size="72" text-anchor="middle" %%s>%s</text>'):format(width / 2, character)
  return art.svg(width, 80, draw.shade("face", ...)
    .. text:format('stroke="#140f24" stroke-width="13" stroke-linejoin="round"') .. text:format('fill="url(#face)"'))
end

local function digit(character, width) return lettering(character, width, "#ffffff", "#ffffff", "#c8c8d4") end

local pictures = { ["fight_num_%2d"] = digit("-", 40) }
for value = 0, 9 do pictures["fight_num_" .. value] = digit(value, 62) end
for color = 1, 5 do
  pictures["icon_element" .. color] = art.svg(80, 80, elements.badge(color, 40, 40, 80))
  pictures["head_color" .. color] = art.svg(96, 96, draw.shade("sky", table.unpack(elements.TONES[color]))
    .. '<rect x="2" y="2" width="92" height="92" rx="10" fill="url(#sky)" stroke="#140f24" stroke-width="4"/>')
end
for quality, letter in ipairs { "C", "B", "A", "S", "SS" } do
  pictures["icon_quaility2_" .. quality] = lettering(letter, 120, "#fff0b0", "#e88a1c")
end

return pictures
