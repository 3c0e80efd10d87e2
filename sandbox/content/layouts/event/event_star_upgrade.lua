-- A star group's change in full: the star it can reach, the chance before and after, and the reward of the event at
-- that star, leading on to the group's chances.
return dialog { title = "$event_star_up_title", close = "btn_exit", w = 900, atlases = { "event" },
  row("star_group", { gap = 4,
    image("star1", "event/icon_star", { size = 56 }), image("star2", "event/icon_star", { size = 56 }),
    image("star3", "event/icon_star", { size = 56 }), image("star4", "event/icon_star", { size = 56 }) }),
  text("tips", "", { w = 820, wrap = true, color = "gold" }),
  text("desc_text ", "", { w = 820, rich = true, font = "small" }),
  node("reward_list", { size = { 820, 170 },
    list("content", { horizontal = true, scroll = false, gap = 10, fill = true, part("item_box", { name = "itembox" }) }) }),
  button("btn_next", "$event_star_chances", { w = 420 }),
}
