-- The mark of a hero's element by colour, as a won stage's rows show it beside the head.
local art = require "art"
local elements = require "elements"

local pictures = {}
for color = 1, 5 do pictures["normal" .. color] = art.svg(64, 64, elements.badge(color, 32, 32, 64)) end
return pictures
