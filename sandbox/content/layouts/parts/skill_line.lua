-- A skill's row of a list, as SkillLines::Draw fills it: the skill's box, its title and what it does.
-- part("skill_line", { name = "skillitem" }).
local o = options(..., "name")

return item(o.name, { h = 190, gap = 20,
  part("skill_box", { name = "skillbox" }),
  column { grow = true, gap = 6, align = "top_left",
    text("title", { color = "gold", align = "left" }),
    text("desc", { font = 28, color = "dim", align = "top_left", wrap = true, w = 620 }),
  },
})
