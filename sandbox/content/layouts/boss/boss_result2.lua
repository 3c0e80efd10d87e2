-- The day's world boss reward: the grade earned, the grades it was earned against with the player's row, the items,
-- and the claim.
local POP = clip("pop", { tracks = {
  { path = "", property = "scale", ease = "smooth", keys = { { 0, { 1, 1, 1 } }, { 0.2, { 1.06, 1.06, 1 } }, { 0.5, { 1, 1, 1 } } } },
} })

return dialog { close = "btn_exit", w = 1000, atlases = { "common2" }, with = { plays(POP) },
  column("title", { gap = 10,
    text("Text", "$boss_daily_title", { font = "title", color = "gold", outline = true }),
    node("icon", { size = { 180, 120 }, image("img", "common/icon_quaility2_5", { fill = true }) }),
  }),
  column("result_info", { gap = 14,
    node("toplist_info", { size = { 960, 760 }, list("content", { fill = true, gap = 10, part("boss_grade_row") }) }),
    node("reward_info", { size = { 940, 190 }, node("content", { fill = true, node("info", { fill = true,
      list("item_list", { horizontal = true, scroll = false, gap = 10, fill = true,
        node("reward", { size = 150, part("item_box", { name = "itembox" }) }) }) }) }) }),
  }),
  button("btn_get", "$boss_daily_get", { w = 360 }),
}
