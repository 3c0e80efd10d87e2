-- The way to the college under a line-up's card, in the hero's colour: the bar behind the button's word and its fill.
local art = require "art"
local elements = require "elements"

local pictures = {}
for colour = 0, 5 do
  local light, dark = table.unpack(elements.TONES[colour])
  pictures["btn_up" .. colour] = art.svg(64, 36, ('<linearGradient id="g" x2="0" y2="1"><stop stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
    .. '<rect x="2" y="2" width="60" height="32" rx="15" fill="url(#g)" stroke="#140f24" stroke-width="3"/>'):format(light, dark),
    { border = { 18, 17, 18, 17 } })
end
return pictures
