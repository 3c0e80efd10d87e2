-- The university's next level: the hero figure it brings, the recipe it unlocks, the courses it adds, the time and
-- the iron it costs.
return dialog { close = "btn_exit",
  node("bg", { size = { 780, 70 }, text("title", "", { fill = true, rich = true, font = "heading", color = "gold" }) }),
  column("info", { gap = 18, w = 780,
    node("hero_info", { size = { 300, 380 },
      picture("hero_back", "draw_10102", { at = "center", pos = { 70, 20 }, size = { 240, 320 }, color = "#8a8aa8" }),
      picture("hero_font", "draw_10101", { at = "center", pos = { -30, -10 }, size = { 260, 340 } }),
    }),
    row("text_pz", { gap = 10,
      image("icon", "icon_quaility2_4", { size = { 66, 44 } }),
      text("Text", "", { font = 32, color = "gold" }) }),
    text("text_tips", "", { font = "small", wrap = true, w = 700, active = false }),
    text("text_course", "", { font = "small", color = "green", wrap = true, w = 700 }),
  }),
  row("time_info", { gap = 12, image("clock", "clock", { size = 40 }), text("times", "", { font = "small" }) }),
  text("situation", "", { color = "red", font = "small", active = false }),
  -- Tall enough that the cost stays clear of the label.
  button("btn_upgrade", "$mcity_btn_upgrade", { w = 360, h = 160,
    text("price", "", { rich = true, at = "bottom", pos = { 0, 10 }, font = "small", w = 340, outline = true }) }),
}
