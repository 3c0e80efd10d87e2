-- A player's head as every role window draws it: part("role_head", { name = "head", size = 170, tap = true }), with
-- the portrait "icon", the frame "border" and the pin "icon_pin"; `level = true` adds the level box of the head bar.
local o, placement = options_with_placement(..., "name size tap level")
local size = o.size or 170

local parts = {
  image("icon_bg", "cell", { fill = true, solid = o.tap }),
  picture("icon", "head_11101", { fill = math.floor(size * 0.09) }),
  image("border", "common2/bg_head_man", { fill = true }),
  image("icon_pin", "common2/blank", { at = "top_right", size = math.floor(size * 0.34), pos = { 6, 6 }, active = false }),
}
if o.level then
  parts[#parts + 1] = image("slider_bg", "bar_track", { at = "bottom", pos = { 0, -34 }, size = { size, 22 } })
  parts[#parts + 1] = image("slider", "white", { at = "bottom", pos = { 0, -30 }, size = { size - 8, 14 }, color = "gold",
    fields = { type = "Filled", fillMethod = "Horizontal" } })
  parts[#parts + 1] = image("level_bg", "round", { at = "bottom_right", pos = { 10, -10 }, size = 60, color = "#140f24d0" })
  parts[#parts + 1] = text("level", { at = "bottom_right", pos = { 10, -10 }, size = 60, font = "small", outline = true })
end

return node(o.name or "head", placement, { size = size, tap = o.tap, parts })
