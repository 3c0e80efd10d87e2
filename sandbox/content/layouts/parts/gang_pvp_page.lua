-- The guild war's page of the guild window: part("gang_pvp_page", { name = "gang_pvp", fill = true }).
local o, placement = options_with_placement(..., "name")

return node(o.name or "gang_pvp", placement, {
  text("no_info", "$gang_tab_no_info", { at = "center", w = 800, color = "dim" }),
})
