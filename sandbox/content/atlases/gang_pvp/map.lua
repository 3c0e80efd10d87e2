-- The war window's sprites: the strongholds' cards of the player, the own side and the enemy, with their head
-- borders and hero slots, the online dots, the fights' markers and the rows of the record and the ranking.
local art = require "art"

local SIDES = { me = { "#3d7a3a", "#a4e866" }, player = { "#2f4f8a", "#6fb4ff" }, enemy = { "#8a2f3a", "#ff8a72" } }

-- Sliced, so that a row or a card of any size keeps its corners.
local function frame(width, height, fill, edge, radius)
  local corner = radius + 6
  return art.svg(width, height, ('<rect x="3" y="3" width="%d" height="%d" rx="%d" fill="%s" stroke="%s" stroke-width="6"/>')
    :format(width - 6, height - 6, radius, fill, edge), { border = { corner, corner, corner, corner } })
end

local pictures = {
  pic_green_dot = art.svg(32, 32, '<circle cx="16" cy="16" r="12" fill="#5ee05a" stroke="#143a12" stroke-width="3"/>'),
  red_dot = art.svg(32, 32, '<circle cx="16" cy="16" r="12" fill="#e0453a" stroke="#3a1210" stroke-width="3"/>'),
  record_player = art.svg(64, 40, '<path d="M4 20L20 4H60V36H20Z" fill="#2f5fd0" stroke="#142766" stroke-width="3"/>'),
  record_enemy = art.svg(64, 40, '<path d="M60 20L44 4H4V36H44Z" fill="#cb2e38" stroke="#5c0f1c" stroke-width="3"/>'),
  bg_list1 = frame(96, 64, "#1e2444", "#2e3660", 10),
  bg_list2 = frame(96, 64, "#161b34", "#232a4c", 10),
  bg_gang_pvp_toplist1 = frame(96, 64, "#1c3660", "#6fb4ff", 12),
  bg_gang_pvp_toplist2 = frame(96, 64, "#4a1c26", "#ff8a72", 12),
}
for side, look in pairs(SIDES) do
  local fill, edge = table.unpack(look)
  pictures["card_" .. side] = frame(200, 260, fill .. "e0", edge, 18)
  pictures["head_border_" .. side] = art.svg(96, 96, ('<circle cx="48" cy="48" r="42" fill="none" stroke="%s" stroke-width="8"/>'):format(edge))
  pictures["bg_team_" .. side] = frame(40, 48, "none", edge, 6)
end
return pictures
