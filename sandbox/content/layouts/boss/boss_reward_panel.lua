-- The grades' rewards of the boss's star, every colour, best grade first, with the window's time.
local row_item = item { size = { 940, 170 },
  image("evaluate", "common/icon_quaility2_5", { size = { 96, 64 } }),
  list("list", { horizontal = true, scroll = false, gap = 8, w = 760, h = 150, part("item_box", { name = "itembox" }) }),
}

return dialog { title = "$boss_reward_title", close = "btn_exit", w = 1000,
  node("time_info", { size = { 940, 60 }, text("Text", "", { fill = true, color = "gold" }) }),
  text("tips", "", { size = { 940, 60 }, font = "small" }),
  node("toplist_info", { size = { 960, 1000 },
    node("scroll_rect_info", { fill = true, list("content", { fill = true, gap = 10, row_item }) }) }),
}
