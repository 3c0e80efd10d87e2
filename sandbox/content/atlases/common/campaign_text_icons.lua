-- The chapter coins that "#599" (the old coin, up to chapter 10106) and "#632" stand for in a text.
local art = require "art"

return { ["icon-599"] = art.emoji("🪙", 48), ["icon-632"] = art.emoji("🏅", 48) }
