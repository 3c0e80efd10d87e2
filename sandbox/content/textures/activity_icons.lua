-- The period activities' pictures on home's bars, by activity: "icon_act" and the activity's id.
local art = require "art"

local pictures = {}
for id, emoji in pairs { [7] = "🎆", [8] = "🌠", [9] = "🌕" } do
  pictures["icon_act" .. id] = art.emoji(emoji, 112)
end
return pictures
