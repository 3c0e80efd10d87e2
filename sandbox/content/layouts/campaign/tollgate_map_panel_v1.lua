-- A stand-in for the campaign's map until its own tree comes: a full-screen sea with the stage strip and the money
-- bar that the town hides during its scenarios, and the close button, which hides the map over the town.
return screen {
  image("bg", "white", { color = "#1d3f66", fill = true, solid = true }),
  text("title", "$tollgate_map_title", { font = "title", color = "gold", outline = true, at = "top", pos = { 0, -160 } }),
  node("ViewStack", { fill = true, node("map1", { fill = true }), node("map2", { fill = true, active = false }) }),
  node("money_bar", { at = "top", size = { 1000, 90 }, pos = { 0, -60 } }),
  column("stage_info", { at = "center", gap = 20,
    text("Text", "$tollgate_map_soon", { wrap = true, w = 800, color = "white" }),
  }),
  button("btn_exit", "$tollgate_map_back", { style = "blue", at = "bottom", pos = { 0, 260 }, w = 360 }),
}
