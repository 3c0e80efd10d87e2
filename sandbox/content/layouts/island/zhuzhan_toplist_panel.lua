-- The board of lent heroes: each row the rank, the hero with its head, its owner, its uses and its likes.
local entry = node("toplist_item", { size = { 940, 140 }, tap = true,
  image("bg", "cell", { fill = true }),
  text("rank_number", "", { at = "left", pos = { 16, 0 }, size = { 80, 80 }, font = "heading", color = "gold" }),
  node("head", { at = "left", pos = { 110, 0 }, size = 110, image("bg", "well", { fill = true }), picture("icon", { fill = 6 }) }),
  -- As wide as its texts, between the head and the uses: a column placed without a width spans the whole row.
  column { at = "left", pos = { 240, 0 }, w = 380, gap = 6,
    text("hero_tiltle", "", { w = 380, align = "left", color = "gold" }),
    text("player_name", "", { w = 380, align = "left", font = "small" }),
  },
  row { at = "right", pos = { -20, 0 }, gap = 20,
    row("zhuzhan_info", { gap = 4, text("label", "$island_uses", { font = "small", color = "dim" }), text("text", "", { size = { 60, 40 } }) }),
    row("zan_info", { gap = 4, text("label", "$island_likes", { font = "small", color = "dim" }), text("text", "", { size = { 60, 40 } }) }),
  },
})

return dialog { title = "$island_board_title", close = "btn_exit", w = 1000,
  node("list_info", { size = { 960, 1200 }, list("content", { dynamic = true, fill = true, gap = 10, entry }) }),
  text("no_info", "$island_board_none", { size = { 940, 120 }, color = "dim", active = false }),
}
