-- The heroes that the player lends: five places with each hero's uses and likes, the log of the uses with each
-- one's reward, the collect-all, the board, and the picker in place of the log while the heroes are chosen.
local function counter(name, icon)
  return row(name, { gap = 4, image("icon", icon, { size = 32 }), text("text", "0", { size = { 60, 32 }, font = "small" }) })
end

local function place(index)
  return node("hero_items_" .. index, { size = { 190, 300 }, tap = true,
    image("bg", "well", { fill = true }),
    text("no_hero", "$island_no_lent", { at = "center", size = { 170, 120 }, font = "small", color = "dim", wrap = true }),
    part("hero_item", { name = "hero_box", tap = false, at = "top", pos = { 0, -10 }, active = false }),
    column { at = "bottom", pos = { 0, 6 }, gap = 2, counter("zhuzhan_info", "check"), counter("zan_info", "glow") },
  })
end

local entry = node("log_item", { size = { 940, 150 },
  image("bg", "cell", { fill = true }),
  part("item_box", { name = "itembox", at = "left", pos = { 14, 0 } }),
  column("info", { at = "left", pos = { 180, 0 }, w = 520, gap = 6,
    text("Text", "", { w = 520, align = "left", rich = true, wrap = true }),
    text("time", "", { w = 520, align = "left", font = "small", color = "dim" }),
  }),
  text("state_get1", "$island_log_waiting", { at = "right", pos = { -12, 0 }, size = { 220, 50 }, font = "small", color = "green", shrink = true }),
  text("state_get2", "$island_log_fetched", { at = "right", pos = { -12, 0 }, size = { 220, 50 }, font = "small", color = "dim", shrink = true }),
})

return page { title = "$island_lent_title", close = "btn_exit", atlases = { "gang_expedition" },
  column("top_info", { column("teamcontent", { row("teamlist", { gap = 10, place(1), place(2), place(3), place(4), place(5) }) }) }),
  row { gap = 30, button("btn_edit", "$island_edit_lent", { w = 280, style = "blue" }), button("btn_toplist", "$island_board", { w = 280, style = "purple" }) },
  column("record_info", { gap = 16,
    node("scroll_rect_record", { size = { 960, 900 }, list("log_list", { fill = true, gap = 10, entry }) }),
    text("no_log", "$island_no_log", { size = { 940, 120 }, color = "dim", active = false }),
    button("btn_surechange", "", { w = 340 }),
  }),
  part("hero_picker", { name = "select_heros", w = 1000, h = 900, active = false }),
}
