-- The world boss's grades: the grades of the boss's star and colour, each with the damage it needs and its reward,
-- the player's own row with their head and damage, the window's time, and what is left for the next star.
return dialog { title = "$boss_toplist_title", close = "btn_exit", w = 1000, atlases = { "common2" },
  node("time_info", { size = { 940, 60 }, text("Text", "", { fill = true, color = "gold" }) }),
  -- What the window asks of the player, and under it what the next star needs.
  text("tips", "", { size = { 940, 110 }, font = "small", align = "top", wrap = true,
    text("Text", "", { at = "bottom", size = { 940, 60 }, font = "small", wrap = true, color = "gold" }) }),
  node("toplist_info", { size = { 960, 1000 }, active = false,
    list("content", { fill = true, gap = 10, part("boss_grade_row") }) }),
  text("no_info", "$boss_toplist_none", { size = { 940, 200 }, color = "dim" }),
  node("player_info", { size = { 940, 10 } }),
}
