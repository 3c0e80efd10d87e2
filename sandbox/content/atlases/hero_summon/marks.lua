-- The summon screens' marks: the camps of a pool's heroes.
local art = require "art"
local elements = require "elements"

local pictures = {}
for camp, color in ipairs { 3, 2, 1 } do
  pictures["role_zhenying_" .. camp] = art.svg(64, 64, elements.badge(color, 32, 32, 64))
end
pictures.bg_speed = art.svg(160, 48, '<rect x="2" y="2" width="156" height="44" rx="22" fill="#1b1d44" fill-opacity="0.85" stroke="#9fb0ff" stroke-width="3"/>',
  { border = { 22, 22, 22, 22 } })
pictures.bg_discount = art.svg(120, 56, '<path d="M4 4H116L104 28L116 52H4Z" fill="#e2484e" stroke="#fff2c0" stroke-width="3"/>')
return pictures
