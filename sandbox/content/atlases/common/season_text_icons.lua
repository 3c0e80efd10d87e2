-- The season track's star, inside texts as "#603" and flying between its cards.
local art = require "art"
return { ["icon-603"] = art.emoji("🌟", 48) }
