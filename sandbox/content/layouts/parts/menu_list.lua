-- The entries of a menu. It takes the list's name and further options.
local name, options = ...

local function face(color)
  return { image("icon", "white", { size = 56, active = false }), text("Text", { grow = true, color = color, wrap = false }) }
end

return list(name or "list", { scroll = false, gap = 8 }, options or {},
  item { h = 100, tap = true, face "text", row("select", { fill = true, bg = "tab_on", pad = { 28, 18 }, face "white" }) })
