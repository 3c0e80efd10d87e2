return screen {
  picture("cutin", { fill = true, active = false }),
  node "screen_skill_pos",
}
