-- A guide's dialog without a target, and the girl tip's lines, which share the tree.
return screen {
  node("dialog1", { at = "bottom", size = { 900, 280 }, active = false,
    node("item", { fill = true, with = { component "CanvasGroup", plays(
        clip("guide_dialog_show", { tracks = {
          { path = "", component = "CanvasGroup", property = "alpha", keys = { { 0, 0 }, { 0.2, 1 } } } } }),
        clip("guide_dialog_hide", { tracks = {
          { path = "", component = "CanvasGroup", property = "alpha", keys = { { 0, 1 }, { 0.4, 0 } } } } })) },
      image("frame", "plate", { fill = { 200, 0, 0, 0 } }),
      picture("img_npc", "draw_11308", { at = "left", size = { 260, 280 } }),
      -- Clear of the character, whose picture reaches 260 into the dialog.
      text("text", "", { fill = { 270, 24, 30, 24 }, font = "body", align = "left", wrap = true }),
    }),
  }),
  node("dialog2", { at = "bottom", pos = { 0, 300 }, size = { 900, 160 }, active = false,
    image("frame", "plate", { fill = true }),
    text("text", "", { fill = 24, font = "body", wrap = true }),
  }),
  picture("npc", "163039_a", { at = "bottom_left", pos = { 20, 300 }, size = { 300, 340 } }),
  image("content", "plate", { at = "bottom", pos = { 120, 300 }, size = { 700, 220 },
    text("text", "", { fill = 24, font = "body", align = "left", wrap = true }),
  }),
}
