return screen {
  image("bubble", "plate", { at = "center", pos = { 0, 300 }, size = { 720, 140 },
    text("text", "", { fill = 20, wrap = true, shrink = true }) }),
}
