-- The automatic feeding's quality tiers, each a toggle.
return dialog { title = "$hero_feed_set_title", close = "btn_exit", w = 720,
  text("intro", "$hero_feed_set_intro", { font = "small", color = "dim", wrap = true, w = "wide" }),
  node("scroll", { w = "wide", h = 560,
    list("list", { fill = true, gap = 8, item { row { w = "wide", gap = 16,
      text("name", "", { grow = true, align = "left" }), toggle("toggle", "") } } }) }),
  text("tip", "", { font = "small", color = "dim" }),
  row { button("btn_sure", "$btn_ok") },
}
