-- The overlay of frame rate and memory, at the top of the screen.
return screen {
  text("stat", "", { at = "top_left", pos = { 20, -90 }, size = { 1040, 48 }, font = 26, color = "green", outline = true, align = "left", active = false }),
}
