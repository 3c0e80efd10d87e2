-- The charge achievements: the award hero, the points bar towards it, the tasks with their points and buttons, and
-- the event's time left.
local task = image("task", "card", { size = { 780, 150 },
  text("title", "", { at = "top_left", pos = { 28, -20 }, w = 560, font = 28, align = "left", wrap = true }),
  row("point", { at = "bottom_left", pos = { 28, 16 }, gap = 8, image("icon", "icon_money_gold", { size = 40 }),
    text("Text", "", { font = 26, color = "gold" }) }),
  node("right_info", { at = "right", pos = { -20, 0 }, size = { 260, 130 },
    text("times", "", { at = "top", size = { 260, 36 }, font = 22, color = "dim", active = false }),
    button("btn_go", "$charge_achieve_go", { style = "blue", at = "bottom", w = 220, h = 80, font = 26, active = false }),
    button("btn_get", "$charge_achieve_get", { style = "green", at = "bottom", w = 220, h = 80, font = 26, active = false }),
  }),
})

return dialog { title = "$charge_achieve_title", close = "btn_exit",
  column("hero_info", { gap = 14,
    node("hero", { size = { 780, 520 },
      picture("npc", "draw_10101", { at = "center", size = { 560, 520 } }),
      node("click_area", { at = "center", size = { 560, 520 }, tap = true, with = { component "EmptyImage" } }),
      row("name_info", { at = "bottom_left", pos = { 20, 20 }, row("namebox", { gap = 10,
        image("quality", "icon_quaility2_1", { size = { 66, 44 } }), text("name", "", { font = "title", outline = true }) }) }),
      node("progress_info", { at = "top", size = { 780, 60 }, text("Text", "", { fill = true, font = 26, wrap = true, outline = true }) }),
    }),
    node("progress_bar", { size = { 760, 56 }, tap = true,
      image("track", "bar_track", { fill = true }),
      image("slider", "white", { fill = 4, color = "gold", fields = { type = "Filled", fillMethod = "Horizontal" } }),
      text("number", "", { fill = true, font = 26, outline = true }),
      image("item", "icon_money_gold", { at = "right", pos = { 30, 0 }, size = 72, with = { plays(clip("item_pop", { tracks = {
        { path = "", property = "scale.x", keys = { { 0, 1 }, { 0.15, 1.4 }, { 0.3, 1 } } },
        { path = "", property = "scale.y", keys = { { 0, 1 }, { 0.15, 1.4 }, { 0.3, 1 } } } } })) } }),
    }),
    node("scroll_rect_info", { size = { 860, 640 }, list("content", { w = 840, h = 640, gap = 12, task }) }),
    node("times", { size = { 600, 50 }, text("Text", "", { fill = true, color = "gold", outline = true }) }),
  }),
}
