-- A line-up's hero card in the hero's colour: its frame, and the grain laid on the colour's ground behind the picture.
local art = require "art"
local elements = require "elements"

local pictures = {}
for colour = 0, 5 do
  local light, dark = table.unpack(elements.TONES[colour])
  -- A band shaded from the light tone to the dark, edged dark on both sides, with a stud at each corner.
  local studs = {}
  for _, corner in ipairs { { 12, 12 }, { 116, 12 }, { 12, 116 }, { 116, 116 } } do
    studs[#studs + 1] = ('<circle cx="%d" cy="%d" r="6" fill="%s" stroke="#140f24" stroke-width="2"/>'):format(corner[1], corner[2], light)
  end
  pictures["bg_head_box_c" .. colour] = art.svg(128, 128, ('<linearGradient id="band" x2="0" y2="1"><stop stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
    .. '<rect x="6" y="6" width="116" height="116" rx="14" fill="none" stroke="url(#band)" stroke-width="10"/>'
    .. '<rect x="1.5" y="1.5" width="125" height="125" rx="18" fill="none" stroke="#140f24" stroke-width="3"/>'
    .. '<rect x="11" y="11" width="106" height="106" rx="10" fill="none" stroke="#140f24" stroke-opacity="0.8" stroke-width="2"/>'):format(light, dark)
    .. table.concat(studs), { border = { 26, 26, 26, 26 } })
  -- Fine slanting lines of the light tone, strongest at the top and gone by the foot.
  local lines = {}
  for x = -128, 256, 10 do lines[#lines + 1] = ('M%d 0L%d 128'):format(x, x - 128) end
  pictures["bg_up" .. colour] = art.svg(128, 128, ('<linearGradient id="fade" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="128">'
    .. '<stop stop-color="%s" stop-opacity="0.55"/><stop offset="0.7" stop-color="%s" stop-opacity="0.12"/><stop offset="1" stop-color="%s" stop-opacity="0"/></linearGradient>'
    .. '<path d="%s" stroke="url(#fade)" stroke-width="3" fill="none"/>'):format(light, light, light, table.concat(lines)))
end
return pictures
