-- A row of the world boss's grade table: the grade, the damage it needs or the player's head and damage on the
-- player's own row, its reward items, the corner label, and on the S row the way to the next star.
-- part("boss_grade_row", { name = "row" }), with the options that place it.
local o, placement = options_with_placement(..., "name")

return item(o.name or "row", placement, { size = { 940, 180 },
  image("icon", "common/icon_quaility2_5", { size = { 96, 64 } }),
  node("who", { size = { 180, 150 },
    text("harm", "", { fill = true, font = "small", wrap = true }),
    node("head_hero", { fill = true, active = false,
      part("role_head", { name = "head", size = 110, at = "top" }),
      text("level", "", { at = "bottom", size = { 180, 34 }, font = "small", color = "gold" }),
    }),
  }),
  list("item_group", { horizontal = true, scroll = false, gap = 8, w = 400, h = 150, part("item_box", { name = "itembox" }) }),
  button("btn_rank_rise", "$boss_rank_rise", { style = "green", size = { 150, 70 }, font = "small", active = false }),
  node("jiaobiao", { at = "top_right", size = { 150, 44 }, active = false,
    image("bg", "ribbon", { fill = true }), text("title2", "", { fill = true, font = "small", color = "gold" }) }),
})
