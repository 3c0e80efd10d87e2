-- The tabs of the duels' team choice: a team of one colour, and the mixed team; "_on" while chosen.
local art = require "art"
local elements = require "elements"

local function tab(fill, stroke)
  return art.svg(80, 80, ('<rect x="6" y="6" width="68" height="68" rx="18" fill="%s" stroke="%s" stroke-width="5"/>'):format(fill, stroke))
end
local pictures = {
  pic_zhenrong_all = tab("#5a4a3c", "#2a2018"),
  pic_zhenrong_all_on = tab("#b08a5a", "#fff2c0"),
}
for color = 1, 5 do
  local light, dark = table.unpack(elements.TONES[color])
  pictures["pic_arrtri" .. color] = tab(dark, "#2a2018")
  pictures["pic_arrtri" .. color .. "_on"] = tab(light, "#fff2c0")
end
return pictures
