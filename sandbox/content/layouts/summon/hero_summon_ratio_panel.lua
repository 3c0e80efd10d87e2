-- The chances of a hero pool by quality, the pool's colour, its extra tips and the month hero's line.
return part("summon_ratio", { month_hero = { wrap = true, w = 760, font = 28, color = "dim", active = false } })
