-- The world boss's star, "#595", and its ticket, "#615", as a text writes them.
local art = require "art"

return { ["icon-595"] = art.emoji("⭐", 48), ["icon-615"] = art.emoji("🎟️", 48) }
