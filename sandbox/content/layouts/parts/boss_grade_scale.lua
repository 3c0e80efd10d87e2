-- The grade scale of an activity boss's ranking: the five grades from C at the foot to SS at the top, each with the
-- share it covers, and the vertical bar up which the player's marker climbs.
-- part("boss_grade_scale", { name = "img_toplist_info" }), with the options that place it.
local o, placement = options_with_placement(..., "name")

local grades = {}
for index = 1, 5 do
  grades[index] = node("item" .. index, { at = "bottom_left", pos = { 40, (index - 1) * 130 + 20 }, size = { 420, 100 },
    image("icon", "common/icon_quaility2_" .. index, { at = "left", size = { 90, 60 } }),
    text("text2", "", { at = "left", pos = { 110, 0 }, size = { 300, 60 }, align = "left", color = "gold" }),
  })
end

return node(o.name or "img_toplist_info", placement, { size = { 840, 700 },
  grades,
  node("progress_bar", { at = "top_right", pos = { -300, -25 }, size = { 40, 650 },
    image("track", "bar_track", { fill = true }),
    node("item", { at = "top", pos = { 0, -650 }, size = { 220, 90 },
      row("content", { at = "left", pos = { 50, 0 }, gap = 8,
        image("icon", "common/icon_quaility2_1", { size = { 90, 60 } }),
        text("text", "", { font = "small", color = "gold" }),
      }),
    }),
  }),
})
