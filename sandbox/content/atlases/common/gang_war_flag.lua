-- The guild war's pieces of the common atlas: the enemy's flag while no guild stands against the own one, and the
-- borders of a defence hero by colour, as the stronghold's detail and the fight's finish draw them.
local art = require "art"
local elements = require "elements"

local pictures = {
  img_gang_flag0_red = art.svg(100, 120, '<path d="M10 6 H90 V84 L50 114 L10 84 Z" fill="#7a2a2a" stroke="#1a1410" stroke-width="6"/>'
    .. '<path d="M30 40L70 80M70 40L30 80" stroke="#f3ecdc" stroke-opacity="0.6" stroke-width="8"/>'),
}
for color = 1, 5 do
  local light, dark = table.unpack(elements.TONES[color])
  pictures["bg_head_box_b" .. color] = art.svg(128, 128, ('<rect x="5" y="5" width="118" height="118" rx="18" fill="none" stroke="%s" stroke-width="10"/>'
    .. '<rect x="5" y="5" width="118" height="118" rx="18" fill="none" stroke="%s" stroke-width="3"/>'):format(light, dark), { border = { 26, 26, 26, 26 } })
end
return pictures
