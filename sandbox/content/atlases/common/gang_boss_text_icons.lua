-- The guild bosses' challenge as a text writes it, "#598".
local art = require "art"

return { ["icon-598"] = art.emoji("⚔️", 40) }
