-- The eight star signs' marks, as a star-sign event names the signs it allows.
local art = require "art"

local colours = { "#ff8a5a", "#5ab8ff", "#7ddc6a", "#ffd76e", "#c08aff", "#ff6aa8", "#6ae8e0", "#e8e8e8" }
local pictures = {}
for n = 1, 8 do
  pictures["icon_star" .. n] = art.svg(80, 80,
    ('<circle cx="40" cy="40" r="36" fill="#1c1830" stroke="%s" stroke-width="5"/>'):format(colours[n]) ..
    ('<path d="M40 14L47 32L66 33L51 45L56 64L40 53L24 64L29 45L14 33L33 32Z" fill="%s"/>'):format(colours[n]))
end
return pictures
