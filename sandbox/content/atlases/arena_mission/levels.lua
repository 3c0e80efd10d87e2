-- The arena levels' badges beside a daily task's reward rows: bronze, silver and gold.
local art = require "art"

local pictures = {}
for level, emoji in ipairs { "🥉", "🥈", "🥇" } do pictures["pic_arena" .. level] = art.emoji(emoji, 64) end
return pictures
