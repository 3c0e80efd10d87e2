-- A sample of how the guild window hosts the expeditions' tab, as its "viewstack" does.
return screen { node("viewstack", { fill = true, part("gang_expedition_page", { name = "gang_expedition", fill = true }) }) }
