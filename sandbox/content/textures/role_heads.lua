-- The head picture of a role that has not chosen one.
local art = require "art"

return { head_11101 = art.svg(160, 160, '<circle cx="80" cy="80" r="78" fill="#3a3357"/>' .. art.glyph("🧑", 80, 84, 120)) }
