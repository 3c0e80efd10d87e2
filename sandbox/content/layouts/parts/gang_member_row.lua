-- A guild member's row, as the own guild's member tab and a guild's card list them: the head with its level, the
-- name, job, grade, arena score and whether the member is online. The row's own picture marks the player's row.
local o, placement = options_with_placement(..., "name")

return image(o.name or "item", "bg_common11", { w = "wide", h = 170, tap = true,
  part("gang_head", { tap = true }),
  text("player_name", "", { at = "top_left", pos = { 176, -22 }, size = { 420, 48 }, align = "left", rich = true }),
  text("player_position", "", { at = "top_left", pos = { 176, -76 }, size = { 300, 40 }, align = "left", font = "small", color = "gold" }),
  text("state", "", { at = "top_left", pos = { 176, -118 }, size = { 360, 36 }, align = "left", font = "small", color = "dim" }),
  picture("level", "icon_class1", { at = "right", pos = { -200, 0 }, size = 110 }),
  text("amount", "", { at = "right", pos = { -24, 0 }, size = { 160, 48 }, align = "right", color = "gold" }),
}, placement)
