-- The frame of a head picture whose gender is not known.
local art = require "art"

return { bg_head = art.svg(160, 160, '<circle cx="80" cy="80" r="72" fill="none" stroke="#d8b45a" stroke-width="10"/>') }
