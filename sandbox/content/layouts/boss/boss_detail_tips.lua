-- A boss's tips: its picture, how to beat it, and the heroes that help against it, each opening its card.
local hero = image("hero", "common2/hero_head1", { size = 120, solid = true, tap = true,
  picture("icon", "head_10101", { fill = 10 }),
  image("icon_pz", "common/icon_quaility2_1", { at = "top_left", size = { 44, 30 } }),
})

return dialog { title = "$boss_tips_title", close = "btn_exit", w = 900, atlases = { "common2" },
  picture("img_boss", "img_boss30301", { size = { 820, 420 } }),
  node("scroll_rect_info", { size = { 820, 240 }, text("Text", "", { fill = { 10, 10 }, align = "top_left", wrap = true, shrink = true }) }),
  column("hero_info", { gap = 10,
    text("title", "$boss_tips_heroes", { font = "small", color = "dim" }),
    list("hero_list", { horizontal = true, scroll = false, gap = 14, w = 820, h = 124, hero }),
  }),
}
