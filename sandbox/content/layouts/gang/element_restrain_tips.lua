-- A colour or hero tag that counters the guild boss: its badge, name and description, and the heroes that have it,
-- grey where the player lacks them; a hero opens its card.
local hero = node("hero", { size = 130, tap = true,
  image("frame", "cell", { fill = true, solid = true }),
  picture("icon", "head_10101", { fill = 10 }),
})

return dialog { close = "btn_exit", w = 900, atlases = { "hero_buff_tag" },
  row("info1", { gap = 20, w = 840,
    image("icon_camp", "hero_buff_tag/herotag_color_1", { size = 120 }),
    column { gap = 8, w = 680,
      text("title", "", { w = 680, align = "left", font = "heading", color = "gold" }),
      text("Text", "", { w = 680, h = 110, align = "top_left", font = "small", wrap = true, shrink = true }),
    },
  }),
  list("herolist", { columns = 5, gap = 16, w = 760, h = 600, hero }),
}
