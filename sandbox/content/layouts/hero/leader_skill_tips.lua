-- A hero's camp skill, the one that leads a line-up.
return column { bg = "plate", w = 820, pad = { 40, 36 }, gap = 20,
  text("title", { font = "title", color = "gold" }),
  row("info", { gap = 24, align = "top_left", w = "wide",
    part("skill_box", { name = "skillbox" }),
    column { grow = true, gap = 8, align = "top_left",
      text("title", { color = "gold", align = "left" }),
      text("Text", { font = 28, align = "top_left", wrap = true, w = 560 }),
    },
  }),
}
