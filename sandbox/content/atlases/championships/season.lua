-- The championship: the season's rule picture, the grades' reward backgrounds ("jifen_info" 1 the best to 5), the day's
-- chests closed and open, and the mark of a won fight.
local art = require "art"

local pictures = {}
pictures.pic_rule_1 = art.svg(120, 120, '<rect x="4" y="4" width="112" height="112" rx="24" fill="#24506e" stroke="#0f2433" stroke-width="6"/>'
  .. art.glyph("🌊", 60, 60, 76))
local GRADES = { "#8a5cc2", "#c2952c", "#4f8fc2", "#4fa86a", "#7a7a8a" }
for index, fill in ipairs(GRADES) do
  pictures["jifen_info" .. index] = art.svg(120, 120,
    ('<rect x="3" y="3" width="114" height="114" rx="22" fill="%s" stroke="#18131f" stroke-width="6"/>'):format(fill),
    { border = { 30, 30, 30, 30 } })
end
pictures.icon_chest1 = art.emoji("🎁", 110)
pictures.icon_chest2 = art.emoji("📭", 110)
pictures.icon_win2 = art.emoji("🏆", 80)
pictures.icon_lose = art.emoji("❌", 64)
return pictures
