-- The element pool's advert by colour: the backdrop, the card's back and the skill's strip.
local art = require "art"
local elements = require "elements"

local pictures = {}
for color = 1, 5 do
  local light, dark = table.unpack(elements.TONES[color])
  pictures["bg1_ys" .. color] = art.svg(240, 360, ('<radialGradient id="e" cy="0.3" r="0.9"><stop stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>'
    .. '<rect width="240" height="360" fill="url(#e)"/>'):format(light, dark))
  pictures["bg2_ys" .. color] = art.svg(200, 280, ('<rect x="4" y="4" width="192" height="272" rx="28" fill="%s" fill-opacity="0.55" stroke="%s" stroke-width="8"/>'):format(dark, light),
    { border = { 40, 40, 40, 40 } })
  pictures["bg_skill_info" .. color] = art.svg(160, 48, ('<rect x="2" y="2" width="156" height="44" rx="22" fill="%s" stroke="%s" stroke-width="3"/>'):format(dark, light),
    { border = { 22, 22, 22, 22 } })
end
return pictures
