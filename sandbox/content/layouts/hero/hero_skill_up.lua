-- Spending skill points: the free points, and each sub-skill with its level, description and the buttons that place
-- points on it until they are confirmed.
local skill = item("skillitem", { h = 200, gap = 20,
  part("skill_box", { name = "skillbox" }),
  column { grow = true, gap = 6, align = "top_left",
    row { gap = 16, text("title", { color = "gold", align = "left" }),
      node("skill_level", { w = 140, h = 44, text("Text", { fill = true, align = "left", rich = true }) }) },
    text("desc", { font = 28, color = "dim", align = "top_left", wrap = true, w = 380 }),
  },
  -- Both within the row's height.
  column { gap = 8,
    button("btn_add", { sprite = "btn_plus", size = 88 }),
    button("btn_del", { sprite = "btn_minus", size = 88 }),
    text("max", "$hero_skill_max", { color = "gold", active = false }),
  },
})

return dialog { close = "btn_exit", w = 960,
  -- The whole dialog, which the guide points at.
  node("bg", { fill = true }),
  node("titlebox", { w = "wide", h = 70, text("Text", { fill = true, font = "title", color = "gold" }) }),
  row("skill_point", { gap = 12, picture("title", { size = 64 }), text("Text", { font = "title" }) }),
  node("skills", { w = "wide", h = 620, list("list", { fill = true, gap = 10, skill }) }),
  row { gap = 24,
    button("btn_reset", "$hero_skill_btn_reset", { style = "blue" }),
    button("btn_sure", "$btn_ok"),
  },
}
