-- A strip of drifting lines, each starting whole at its right edge, so that no line begins beyond the window and a lane
-- keeps the same room between its lines whatever their length: part("danmu", { name = "strip", at = "top" }), with
-- the options that place it.
local o, placement = options_with_placement(..., "name")

return node(o.name, { w = "wide", h = 400, with = { component "RectMask2D" } }, placement,
  node("list", { fill = { 0, 8 }, with = { component("List", { item_proto_id = "danmu_line" }) },
    template(text("danmu_line", { at = "bottom_right", pivot = "bottom_right", font = 34, outline = true })),
  }))
