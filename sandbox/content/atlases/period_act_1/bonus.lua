-- The activity boss's hero bonus: reached, and not reached.
local art = require "art"

return { pic_yes = art.emoji("✅", 96), pic_no = art.emoji("🚫", 96) }
