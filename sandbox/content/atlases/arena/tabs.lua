-- The tabs of the duels' team choice: a team of one colour, marked by its badge, and the mixed team, by the wheel of
-- all five; "_on" while chosen.
local art = require "art"
local elements = require "elements"

local function tab(fill, stroke, mark)
  return art.svg(80, 80, ('<rect x="6" y="6" width="68" height="68" rx="18" fill="%s" stroke="%s" stroke-width="5"/>'):format(fill, stroke) .. mark)
end
local pictures = {
  pic_zhenrong_all = tab("#5a4a3c", "#2a2018", elements.wheel(40, 40, 22, 2)),
  pic_zhenrong_all_on = tab("#b08a5a", "#fff2c0", elements.wheel(40, 40, 22, 1)),
}
for color = 1, 5 do
  local light, dark = table.unpack(elements.TONES[color])
  pictures["pic_arrtri" .. color] = tab(dark, "#2a2018", elements.badge(color, 40, 40, 48))
  pictures["pic_arrtri" .. color .. "_on"] = tab(light, "#fff2c0", elements.badge(color, 40, 40, 48))
end
return pictures
