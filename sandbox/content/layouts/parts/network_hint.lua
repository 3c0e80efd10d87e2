-- A line on a plate that takes no presses: part("network_hint", text, placement).
local value, placement = ...

return screen {
  image("plate", "plate", placement, { size = { 900, 110 } }),
  text("content", value, placement, { size = { 840, 110 }, color = "gold", shrink = true }),
}
