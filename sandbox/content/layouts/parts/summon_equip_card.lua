-- A card of the equipment result list: the piece's box on its colour, its shadow, and "new" on a piece not held before.
local o, placement = options_with_placement(..., "name")
return node(o.name or "heroitem", placement, { size = { 170, 200 }, tap = true,
  image("shadow", "glow", { at = "bottom", size = { 170, 60 }, color = "#00000080", active = false }),
  part("item_box", { name = "box", tap = false, at = "top" }),
  image("black_color", "white", { at = "top", size = 150, color = "#00000040", active = false }),
  text("number", "", { at = "bottom", font = "small", active = false }),
  image("new", "icon_new", { at = "top_right", pos = { 6, 6 }, size = { 80, 40 }, active = false }),
})
