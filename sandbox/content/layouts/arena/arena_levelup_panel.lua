-- The player's progress within the class, and the way to look up a player to fight.
return dialog { title = "$arena_levelup_title", close = "btn_exit", w = 860,
  node("season", { size = { 800, 320 },
    picture("level", "icon_class1", { at = "top", size = 200,
      node("title", { at = "bottom", pos = { 0, -44 }, size = { 300, 50 }, text("text", "", { fill = true, font = "heading", color = "gold" }) }) }),
    node("process_bar", { at = "bottom", size = { 600, 40 },
      image("bg", "bar_track", { fill = true }),
      image("slider_bar", "bar_gold", { fill = 3, with = { component("ClipSlider", { left = 0, right = 0 }) } }),
      text("percent", "", { fill = true, font = "small", outline = true }) }),
  }),
  node("result", { size = { 800, 100 }, text("tips", "", { fill = true, wrap = true }) }),
  button("btn_search", "$arena_levelup_search", { w = 300 }),
}
