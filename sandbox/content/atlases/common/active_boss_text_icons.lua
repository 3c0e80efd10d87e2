-- The activity boss's marks as a text writes them: the points and the middle difficulty, "#612", the easy and the hard
-- difficulties, "#625" and "#626", and the season's boss ticket, "#616".
local art = require "art"

return {
  ["icon-612"] = art.emoji("💎", 48),
  ["icon-625"] = art.emoji("🟢", 48),
  ["icon-626"] = art.emoji("🔴", 48),
  ["icon-616"] = art.emoji("🎫", 48),
}
