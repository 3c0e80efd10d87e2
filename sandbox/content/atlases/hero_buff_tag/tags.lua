-- The hero tags that the new guild boss's advice names, by their pictures.
local art = require "art"

return { herotag_1 = art.emoji("🛡️", 64), herotag_2 = art.emoji("⚡", 64) }
