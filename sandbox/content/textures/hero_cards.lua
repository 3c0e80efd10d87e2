-- The large hero card's frame, by colour, and the plain ground of a card whose hero has no picture behind it.
local art = require "art"
local elements = require "elements"

local pictures = {}
for color = 1, 5 do
  local light, dark = table.unpack(elements.TONES[color])
  pictures["hero_card" .. color] = art.svg(480, 660, ('<rect x="8" y="8" width="464" height="644" rx="36" fill="none" stroke="%s" stroke-width="16"/>'
    .. '<rect x="24" y="24" width="432" height="612" rx="26" fill="none" stroke="%s" stroke-width="5"/>'):format(light, dark))
end
pictures.hero_card_ground = art.svg(480, 660, '<rect x="8" y="8" width="464" height="644" rx="36" fill="#2a2d55"/>')
return pictures
