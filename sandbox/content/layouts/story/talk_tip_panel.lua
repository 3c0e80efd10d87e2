-- One line over the scene. At home it sits just above the chat's bar, where neither side's column of icons reaches.
return screen {
  image("bubble", "plate", { at = "bottom", pos = { 0, 390 }, size = { 720, 120 },
    text("text", "", { fill = 20, wrap = true, shrink = true }) }),
}
