-- The new guild boss's page of the guild window: part("gang_boss2_page", { name = "gang_boss2", fill = true }).
local o, placement = options_with_placement(..., "name")

return node(o.name or "gang_boss2", placement, {
  text("no_info", "$gang_tab_no_info", { at = "center", w = 800, color = "dim" }),
})
