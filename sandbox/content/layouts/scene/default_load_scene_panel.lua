local dots, hops = {}, {}
for i, tint in ipairs { "red", "gold", "green" } do
  local start = (i - 1) * 0.25
  dots[i] = image("dot" .. i, "round", { size = 56, pos = { (i - 2) * 96, 0 }, color = tint })
  hops[i] = { path = "dot" .. i, property = "anchored_position.y", ease = "smooth", keys = { { start, 0 }, { start + 0.4, 70 }, { start + 0.8, 0 } } }
end

return screen {
  image("img", "white", { fill = true, solid = true }),
  node("img_gruop", dots, { with = { plays(clip("loading_img2", { tracks = hops })) } }),
  bar("progress_bar", { at = "bottom", pos = { 0, 220 }, w = 900, style = "gold", value = 0 }),
  text("info", { at = "bottom", pos = { 0, 290 } }),
}
