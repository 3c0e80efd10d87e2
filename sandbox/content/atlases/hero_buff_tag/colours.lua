-- The colour tags of the line-up's power by colour, one badge a colour.
local art = require "art"
local elements = require "elements"

local pictures = {}
for colour = 1, 5 do pictures["herotag_color_" .. colour] = art.svg(64, 64, elements.badge(colour, 32, 32, 64)) end
return pictures
