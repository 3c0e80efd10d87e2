-- A light panel finds its nodes by exact paths, so the frame is the root, and the shade lies behind its picture.
return column { w = 920, pad = { 64, 96, 64, 64 }, gap = 56,
  image("shade", { at = "center", size = 8000, color = "shade" }),
  image("frame", "frame", { fill = true }),
  text "desc",
  row("btns_list", { button("btn1", { style = "blue" }), button "btn2" }),
}
