-- A hero's skills: each sub-skill at its level with what it does, and the hero's speed.
local skill = part("skill_line", { name = "skillitem" })

return dialog { close = "btn_exit", w = 960,
  node("titlebox", { w = "wide", h = 70, text("Text", { fill = true, font = "title", color = "gold" }) }),
  row("speed", { gap = 12, text("caption", "$hero_skill_speed", { color = "dim" }), text("Text", { w = 360, align = "left" }) }),
  node("skills", { w = "wide", h = 600, list("list", { fill = true, gap = 10, skill }) }),
}
