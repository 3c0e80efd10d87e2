-- The entries of a menu: part("menu_list", { name = "menu", w = 420 }), with further options of the list.
local o, list_options = options_with_placement(..., "name")

local function face(color)
  return { image("icon", "white", { size = 56, active = false }), text("Text", { grow = true, color = color, wrap = false }) }
end

return list(o.name or "list", { scroll = false, gap = 8 }, list_options,
  item { h = 100, tap = true, face "text", row("select", { fill = true, bg = "tab_on", pad = { 28, 18 }, face "white" }) })
