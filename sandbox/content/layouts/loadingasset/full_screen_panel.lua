return screen {
  picture("bg", "bg_loading.png", { solid = true, with = { component("AspectRatioFitter", { aspectMode = "EnvelopeParent", aspectRatio = 9 / 16 }) } }),
  picture("logo", "logo", { at = "top", pos = { 0, -150 }, size = { 640, 320 } }),
  node("start_box", { fill = true, picture("info2", "logo", { at = "top", pos = { 0, -130 }, size = { 960, 480 } }) }),
  text("bangshu_info", "Review build", { at = "top", pos = { 0, -30 }, font = "small", outline = true }),
  node("info", { at = "bottom", w = "wide", h = 340,
    node("progress_info", { fill = { 90, 0, 90, 150 },
      text("status", { fill = { 0, 0, 0, 64 }, align = "bottom", font = 36, wrap = true, outline = true, rich = false }),
      bar("progress", { at = "bottom", style = "gold", value = 0 }),
    }),
    text("shenhe_info", "Play in moderation, and take a break now and then.", { at = "bottom", pos = { 0, 60 }, font = "small", color = "dim" }),
  }),
  column("error", { w = 960, bg = "plate", pad = 36, text("Text", { font = "small", color = "red", align = "top_left", rich = false }) }),
}
