-- A strip of drifting lines, which enter at its right edge: part("danmu", { name = "strip", at = "top" }), with the
-- options that place it.
local o, placement = options_with_placement(..., "name")

return node(o.name, { w = "wide", h = 400, with = { component "RectMask2D" } }, placement,
  node("list", { fill = true, with = { component("List", { item_proto_id = "danmu_line" }) },
    template(text("danmu_line", { at = "bottom_right", pivot = "bottom_left", font = 34, outline = true })),
  }))
