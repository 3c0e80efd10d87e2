-- The boss has risen a star: the new stars and what it means. A tap anywhere goes on to the day's reward.
return screen {
  image("shade", "white", { fill = true, color = "#0b0818d8", solid = true, tap = true }),
  column { at = "center", gap = 30,
    text("title", "$boss_star_up_title", { font = "huge", color = "gold", outline = true }),
    list("star_group", { horizontal = true, scroll = false, gap = 6, w = "fit", h = 90, image("star", "hero_star_icon/img_star1", { size = 80 }) }),
    node("desc_info", { size = { 900, 160 }, node("desc_text", { fill = true, text("Text", "", { fill = true, wrap = true }) }) }),
    button("btn_next", "$btn_ok", { w = 320 }),
  },
}
