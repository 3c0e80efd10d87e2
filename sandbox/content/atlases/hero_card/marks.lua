-- The hero cards' marks and the large card's panels by colour.
local art = require "art"
local elements = require "elements"

local pictures = {
  icon_zhenrong = art.svg(56, 56, '<path d="M28 4L50 12L50 30Q50 46 28 54Q6 46 6 30L6 12Z" fill="#55a8ff" stroke="#140f24" stroke-width="4"/>'
    .. '<path d="M18 28L26 36L40 20" fill="none" stroke="#fff" stroke-width="5"/>'),
  icon_pmw = art.svg(48, 48, '<path d="M26 2L8 28L22 28L18 46L40 18L26 18Z" fill="#ffc65a" stroke="#140f24" stroke-width="3"/>'),
}
for color = 1, 5 do
  local light, dark = table.unpack(elements.TONES[color])
  pictures["bg_arrtri" .. color] = art.svg(96, 96, ('<rect x="2" y="2" width="92" height="92" rx="14" fill="%s" fill-opacity="0.85" stroke="%s" stroke-width="3"/>'):format(dark, light),
    { border = { 24, 24, 24, 24 } })
  pictures["bg_card_zl_" .. color] = art.svg(96, 48, ('<rect x="2" y="2" width="92" height="44" rx="20" fill="%s" stroke="%s" stroke-width="3"/>'):format(dark, light),
    { border = { 22, 22, 22, 22 } })
end
-- The line-up tabs: a team of one colour, marked by its badge, and the mixed team, by the wheel of all five; "_on" while
-- chosen.
local function tab(fill, stroke, mark)
  return art.svg(80, 80, ('<circle cx="40" cy="40" r="34" fill="%s" stroke="%s" stroke-width="5"/>'):format(fill, stroke) .. mark)
end
pictures.pic_zhenrong_all = tab("#5a4a3c", "#2a2018", elements.wheel(40, 40, 22, 2))
pictures.pic_zhenrong_all_on = tab("#b08a5a", "#fff2c0", elements.wheel(40, 40, 22, 1))
for color = 1, 5 do
  local light, dark = table.unpack(elements.TONES[color])
  pictures["pic_arrtri" .. color] = tab(dark, "#2a2018", elements.badge(color, 40, 40, 48))
  pictures["pic_arrtri" .. color .. "_on"] = tab(light, "#fff2c0", elements.badge(color, 40, 40, 48))
end
for camp, color in ipairs { 3, 2, 1 } do
  pictures["role_zhenying_" .. camp] = art.svg(64, 64, elements.badge(color, 32, 32, 64))
end
return pictures
