-- The pins that a head portrait wears, by pin id.
local art = require "art"

return { icon_pin1 = art.emoji("📌", 64) }
