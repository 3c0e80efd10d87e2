return screen {
  node("from", { at = "top_left", pivot = "center", pos = { 270, -64 } }),
  node("to", { at = "top", pivot = "center", pos = { 0, -340 } }),
  text("round", { pos = { 0, 360 }, font = "huge", color = "white", outline = true }),
  text("harm", { pos = { 0, 240 }, font = "huge", color = "gold", outline = true }),
}
