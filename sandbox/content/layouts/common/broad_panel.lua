local function banner(name, color)
  return image(name, "plate", { at = "top", pos = { 0, -210 }, size = { 848, 84 },
    node("window", { fill = { 24, 0 }, with = { component "RectMask2D" }, text("info", { color = color }) }),
  })
end

return screen { banner("nomralback", "text"), banner("activeback", "gold") }
