-- The players who killed the boss, newest as the server lists them: the time of day, the name and the guild.
local row_item = item { size = { 900, 84 },
  text("title1", "", { w = 180, font = "small" }),
  text("title2", "", { w = 340, font = "small", color = "gold", shrink = true }),
  text("title3", "", { w = 320, font = "small", shrink = true }),
}

return dialog { title = "$boss_killer_title", close = "btn_exit",
  row("head", { gap = 0, w = 900,
    text("h1", "$boss_killer_time", { w = 180, font = "small", color = "dim" }),
    text("h2", "$boss_killer_nick", { w = 340, font = "small", color = "dim" }),
    text("h3", "$boss_killer_gang", { w = 320, font = "small", color = "dim" }),
  }),
  node("toplist_info", { size = { 900, 760 },
    node("scroll_rect_info", { fill = true, list("content", { fill = true, gap = 6, row_item }) }),
  }),
  text("no_info", "$boss_killer_none", { size = { 900, 200 }, color = "dim", active = false }),
}
