-- The old guild boss's tab alone, as the guild window holds it.
return screen { image("bg", "plate", { fill = true }), node("viewstack", { fill = 40, part("gang_boss_page", { name = "gang_boss", fill = true }) }) }
