-- A guild boss's whole ranking: each player's place, name, challenges and score or damage; the new boss's says when
-- nobody has fought yet.
local function cell(name, w, align) return text(name, "", { w = w, align = align or "center", shrink = true }) end

local entry = item { size = { 920, 90 }, bg = "well",
  row { fill = { 20, 0 }, gap = 10, cell("rank", 100), cell("nick", 320, "left"), cell("times", 220), cell("score", 220) },
}

return dialog { title = "$gangboss_toplist_title", close = "btn_exit", w = 980,
  row("head", { gap = 10, w = 920,
    text("", "$gangboss_toplist_rank", { w = 100, font = "small", color = "dim" }),
    text("", "$gangboss_toplist_nick", { w = 320, font = "small", color = "dim" }),
    text("", "$gangboss_toplist_times_head", { w = 220, font = "small", color = "dim" }),
    text("", "$gangboss_toplist_score", { w = 220, font = "small", color = "dim" }),
  }),
  node("board", { size = { 940, 1000 },
    list("content", { view = "scroll_gang_list", dynamic = true, fill = true, gap = 8, entry }),
    text("no_info", "$gangboss_toplist_none", { at = "center", w = 800, color = "dim", active = false }),
  }),
}
