-- The grades of the boss's next star: what each grade will need and give once the boss has risen.
return dialog { close = "btn_exit", w = 1000, atlases = { "common2" },
  node("title", { size = { 940, 70 }, text("Text", "", { fill = true, font = "heading", color = "gold", rich = true }) }),
  node("toplist_info", { size = { 960, 1000 }, active = false,
    list("content", { fill = true, gap = 10, part("boss_grade_row") }) }),
  text("no_info", "$boss_toplist_none", { size = { 940, 200 }, color = "dim" }),
}
