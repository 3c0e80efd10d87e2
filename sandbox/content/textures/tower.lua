-- The tower's restore offers by kind: 1 heals every hurt hero, 2 some of them, 3 revives the fallen.
local art = require "art"

local pictures = {}
for kind, emoji in pairs { [1] = "💖", [2] = "🩹", [3] = "🕊️" } do
  pictures["restoreicon" .. kind] = art.emoji(emoji, 96)
end
return pictures
