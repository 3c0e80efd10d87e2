-- The campaign's items, by their `pic_id` in EquipDJBase.csv.
local art = require "art"

local pictures = {}
for id, emoji in pairs { [21010119] = "🏅", [21011704] = "🎫", [21011811] = "🪶" } do
  pictures[tostring(id)] = art.emoji(emoji, 112)
end
return pictures
