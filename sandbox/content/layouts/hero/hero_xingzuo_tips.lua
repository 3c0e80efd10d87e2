-- A star-sign point: its bonus, what its activation costs against what the player holds, and the activation.
local cost = node("cost", { size = { 170, 210 },
  part("item_box", { name = "itembox", at = "top" }),
  node("bottom1", { at = "bottom", size = { 170, 48 }, active = false,
    image("plate", "well", { fill = true }),
    text("num", { fill = 4, font = "small", rich = true, shrink = true }),
  }),
})

return column { bg = "plate", w = 760, pad = { 40, 36 }, gap = 18,
  text("title1", { font = "title", color = "gold" }),
  text("Text", { wrap = true, w = 680 }),
  divider(),
  text("caption", "$hero_star_cost", { color = "dim" }),
  list("item_group", { horizontal = true, scroll = false, gap = 12, cost }),
  button("btn_activate", "$hero_star_btn_activate"),
}
