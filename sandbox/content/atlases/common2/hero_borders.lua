-- The frames around a hero's head by the hero's colour (`color_sort_id` 1 to 5), as lists of heroes to choose show them.
local art = require "art"

local COLORS = { "#e0442a", "#2a8ae0", "#3fae5a", "#f3c768", "#9a44d8" }

local pictures = {}
for c, color in ipairs(COLORS) do
  pictures["hero_head" .. c] = art.svg(160, 160, ('<circle cx="80" cy="80" r="76" fill="#1c1836"/>'
    .. '<circle cx="80" cy="80" r="70" fill="none" stroke="%s" stroke-width="10"/>'
    .. '<circle cx="80" cy="80" r="63" fill="none" stroke="#140f24" stroke-width="3"/>'):format(color))
end
return pictures
