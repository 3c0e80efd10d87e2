-- A reward cell (TollgateUtils::UpdateEquipItemV2, V3, UpdateEquipItem, UpdateRate): the item box, with its "full"
-- mark, and the plain cell's "number".
local o, placement = options_with_placement(..., "name")

return node(o.name or "reward", placement, { size = 150,
  part("item_box", { name = "box", fill = true, tap = false }),
  text("number", { at = "bottom_right", size = { 140, 40 }, pos = { -6, 4 }, font = "small", align = "right", outline = true }),
})
