-- What "#591" and the like stand for in a text.
local art = require "art"

return { ["icon-591"] = art.emoji("⚔️", 48) }
