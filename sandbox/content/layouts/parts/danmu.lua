-- A strip of drifting lines, which enter at its right edge. It takes its name and its place.
local name, options = ...

return node(name, { w = "wide", h = 400, with = { component "RectMask2D" } }, options or {},
  node("list", { fill = true, with = { component("List", { item_proto_id = "danmu_line" }) },
    template(text("danmu_line", { at = "bottom_right", pivot = "bottom_left", font = 34, outline = true })),
  }))
