-- A new season's carry-over: the class and score the season starts from, and the climb to the standing carried into
-- it. The offer to climb comes after two seconds; a skip jumps to the end.
local function badge(name)
  return picture(name, "icon_class1", { at = "top", size = 220,
    node("title", { at = "bottom", pos = { 0, -40 }, size = { 360, 50 }, text("text", "", { fill = true, font = "heading", color = "gold" }) }) })
end

return dialog { title = "$arena_jicheng_title", close = "btn_exit", w = 900,
  text("desc", "$arena_jicheng_desc", { w = 800, wrap = true }),
  node("season", { size = { 800, 400 }, with = { plays(clip("season_up", { tracks = {
      { path = "level", property = "scale.x", keys = { { 0, 1 }, { 0.15, 1.25 }, { 0.4, 1 } } },
      { path = "level", property = "scale.y", keys = { { 0, 1 }, { 0.15, 1.25 }, { 0.4, 1 } } } } })) },
    badge("level"),
    node("process_bar", { at = "bottom", size = { 640, 44 },
      image("bg", "bar_track", { fill = true }),
      image("slider_bar", "bar_gold", { fill = 4, with = { component("ClipSlider", { left = 0, right = 0 }) } }),
      text("percent", "", { fill = true, font = "small", outline = true }),
    }),
  }),
  node("buttons", { size = { 800, 110 },
    button("btn_jicheng", "$arena_jicheng_btn", { at = "center", active = false }),
    button("btn_continue", "$arena_jicheng_skip", { at = "center", style = "blue", active = false }),
    button("btn_ok", "$btn_ok", { at = "center", active = false }),
  }),
}
