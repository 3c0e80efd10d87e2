-- The expeditions' page of the guild window: part("gang_expedition_page", { name = "gang_expedition", fill = true }).
local o, placement = options_with_placement(..., "name")

return node(o.name or "gang_expedition", placement, {
  text("no_info", "$gang_tab_no_info", { at = "center", w = 800, color = "dim" }),
})
