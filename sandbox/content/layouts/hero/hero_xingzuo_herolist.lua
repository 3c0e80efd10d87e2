-- A star sign's effect line at the level that a hero reached, and the heads of the sign's heroes.
return column { bg = "plate", w = 760, pad = { 36, 30 }, gap = 16,
  row { gap = 20, w = "wide", align = "left",
    image("icon_camp", "hero_star_icon/img_star1", { size = 96 }),
    column { grow = true, gap = 6, align = "top_left",
      text("title", { font = "title", color = "gold", align = "left" }),
      text("effectname", { color = "gold", align = "left", rich = true }),
      text("content", { font = 28, align = "top_left", wrap = true, w = 540, rich = true }),
    },
  },
  list("herolist", { columns = 5, cell = { 120, 120 }, scroll = false, gap = 8,
    node("head", { size = 120, image("bg", "cell", { fill = true }), picture("icon", { fill = 8 }) }) }),
}
