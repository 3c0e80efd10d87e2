-- The plus month card's level: "icon_monhts" and the level, one more gem for each; and the pictures of the reward
-- additions, "resource_activity" and the addition's id.
local art = require "art"

local COLORS = { "#8d6e63", "#90a4ae", "#d4a017", "#4fc3f7", "#ab47bc" }

local pictures = {}
for level = 1, 5 do
  local gems = {}
  for i = 1, level do
    gems[#gems + 1] = ('<circle cx="%d" cy="86" r="7" fill="#fff2c0"/>'):format(50 - (level - 1) * 9 + (i - 1) * 18)
  end
  pictures["icon_monhts" .. level] = art.svg(100, 100, ('<path d="M50 6 L92 30 L92 70 L50 94 L8 70 L8 30 Z" fill="%s" stroke="#2a2018" stroke-width="5"/><circle cx="50" cy="48" r="18" fill="#fff2c0" opacity="0.6"/>%s'):format(COLORS[level], table.concat(gems)))
end
local SCENES = { "#3b5d8f", "#7b4a8f", "#3f7f5a" }
for id, color in ipairs(SCENES) do
  pictures["resource_activity" .. id] = art.svg(380, 150, ('<rect width="380" height="150" rx="18" fill="%s"/><path d="M0 150 L120 60 L200 120 L280 40 L380 150 Z" fill="#ffffff" opacity="0.25"/><circle cx="320" cy="36" r="20" fill="#ffe38a"/>'):format(color))
end
return pictures
