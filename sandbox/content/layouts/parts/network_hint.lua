-- A line on a plate that takes no presses: part("network_hint", { text = "$network_delay", at = "center" }), with
-- the options that place it.
local o, placement = options_with_placement(..., "text")
local value = o.text

return screen {
  image("plate", "plate", placement, { size = { 900, 110 } }),
  text("content", value, placement, { size = { 840, 110 }, color = "gold", shrink = true }),
}
