-- By the `pic_id` of SkillDetail.csv.
local art = require "art"

local pictures = {}
for id, emoji in pairs { [1001] = "🗡️", [1002] = "🐾", [2001] = "🔥", [2002] = "🌊", [2003] = "🌿", [2004] = "☀️", [2005] = "🌙", [2101] = "💀" } do
  pictures["icon_skill_" .. id] = art.emoji(emoji, 104)
end
-- A camp leader's skill, by skill id and sub-skill index.
pictures.icon_skill_2003_1 = art.emoji("👑", 104)
return pictures
