-- Over the next lot to open: the stage to clear first, or the open button once it is cleared.
return screen {
  node("", { at = "bottom_left", size = 0,
    text("Text", "", { font = "small", color = "white", outline = true, at = "bottom", pos = { 0, 84 }, w = 360 }),
    button("btn_open", "$mcity_open", { style = "gold", at = "bottom", w = 200, h = 76 }),
  }),
}
