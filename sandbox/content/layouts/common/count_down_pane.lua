return screen {
  node("clock", { at = "top", pos = { 0, -300 }, size = { 640, 44 },
    image("track", "bar_track", { fill = true }),
    image("progress_Bar", "white", { fill = { 16, 11 }, color = "gold", fields = { type = "Filled", fillMethod = "Horizontal" } }),
    node("Text", { pos = { 0, 76 }, with = { component("SpriteList", { gap = -14 }), component("ArtText", { format = "fight_num_{0}" }) } }),
  }),
}
