-- The buildings' pictures in the windows, and the speed-up items': "icon_building" and a level's `new_res_id`, or its `res_id` and a "b" for
-- the older town. Both are 610000 + kind × 10 + level in BuildingsUpgrade.csv.
local art = require "art"
local draw = require "figures.draw"

local KINDS = { [1] = { "🏰", 6 }, [2] = { "📮", 1 }, [3] = { "🎒", 1 }, [4] = { "⛩️", 1 }, [6] = { "🎈", 1 },
  [7] = { "🗿", 3 }, [8] = { "🗼", 3 }, [9] = { "⚓", 3 }, [21] = { "🏪", 5 }, [22] = { "🏦", 5 }, [23] = { "⛏️", 5 },
  [24] = { "🏚️", 5 }, [25] = { "⚗️", 3 }, [26] = { "🏫", 3 }, [27] = { "🏛️", 3 } }

local pictures = {}
for kind, look in pairs(KINDS) do
  for level = 1, look[2] do
    local id = tostring(610000 + kind * 10 + level)
    pictures["icon_building" .. id] = art.emoji(look[1], 160)
    pictures["icon_building" .. id .. "b"] = art.emoji(look[1], 160)
  end
end
-- The town's speed-up and boost items, by their `pic_id` in EquipDJBase.csv.
for id, emoji in pairs { [21040001] = "⏳", [21050001] = "🧪", [21110001] = "📿", [21010117] = "🪭", [21010118] = "🔥" } do
  pictures[tostring(id)] = art.emoji(emoji, 112)
end
-- The hour's hourglass, told from the five minutes' by its golden glow and the clock at one above it on the right, clear of the count below.
pictures["21040002"] = art.svg(112, 112, draw.glow(56, 56, 56, "#ffd75a", 0.9) .. art.glyph("⏳", 52, 54, 96)
  .. art.glyph("🕐", 84, 30, 48))
return pictures
