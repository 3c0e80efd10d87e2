-- Over a summon's cards: a tap anywhere asks for double speed, "btn_skip" jumps to the results through "black".
return screen {
  node("tap_speed", { fill = true, tap = true }),
  image("black", "white", { fill = true, color = "#000000", active = false }),
  button("btn_skip", "$summon_skip", { style = "blue", at = "top_right", pos = { -40, -140 }, w = 220, h = 96 }),
}
