-- A camp: its mark, name and description, and the heads of its heroes, grey where the player has none.
return column { bg = "plate", w = 760, pad = { 36, 30 }, gap = 16,
  row { gap = 20, w = "wide", align = "left",
    image("icon_camp", "hero_card/role_zhenying_1", { size = 96 }),
    column { grow = true, gap = 6, align = "top_left",
      text("title", { font = "title", color = "gold", align = "left" }),
      text("Text", { font = 28, color = "dim", align = "top_left", wrap = true, w = 540 }),
    },
  },
  list("herolist", { columns = 5, cell = { 120, 120 }, scroll = false, gap = 8,
    node("head", { size = 120, image("bg", "cell", { fill = true }), picture("icon", { fill = 8 }) }) }),
}
