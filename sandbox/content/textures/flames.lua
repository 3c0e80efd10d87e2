-- What stands in for an enemy's countdown while its energy is full, by colour.
local art = require "art"
local draw = require "figures.draw"
local elements = require "elements"

local pictures = {}
for color = 1, 5 do
  local light, dark = table.unpack(elements.TONES[color])
  pictures["fire" .. color] = art.svg(72, 88, draw.shade("flame", light, dark)
    .. draw.shape("M38 4Q70 36 66 60Q62 84 36 84Q8 84 6 58Q6 42 18 26L26 40Q38 26 38 4Z", "url(#flame)")
    .. draw.patch("M38 44Q54 62 48 72Q36 84 25 72Q20 62 38 44Z", "#fff8e8"))
end
return pictures
