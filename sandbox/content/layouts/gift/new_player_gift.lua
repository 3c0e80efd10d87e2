-- The new-player gift: five packs side by side as levels 1 to 5, each with its rewards, bonus, stock and price.
local function level(name, caption)
  -- The list holds three rewards whole, with the quality marks that stand out at their top left and their counts at
  -- their right edges: without a well, its view is as wide as the column, and the first row lies below the top.
  return column(name, { gap = 8, w = 162, bg = "card", pad = { 0, 14 },
    text("title", caption, { font = "small", color = "gold" }),
    list("add_items", { columns = 1, cell = { 150, 150 }, gap = 10, pad = { 0, 8 }, h = 490, w = 160, bg = false,
      part("reward_cell", { name = name .. "_reward" }) }),
    node("awardbox", { size = { 150, 60 }, text("Text", "", { fill = true, font = 22, wrap = true, color = "gold" }) }),
    node("number", { size = { 150, 40 }, text("Text", "", { fill = true, font = 22 }) }),
    button("btn_buy", "", { style = "green", w = 146, h = 80, font = 24 }),
  })
end

return dialog { title = "$new_player_gift_title", close = "btn_exit",
  row("gift_info", { gap = 4,
    level("level1", "$new_player_level1"), level("level2", "$new_player_level2"), level("level3", "$new_player_level3"),
    level("level4", "$new_player_level4"), level("level5", "$new_player_level5"),
  }),
  node("times", { size = { 600, 56 }, text("Text", "", { fill = true, color = "gold", outline = true, active = false }) }),
}
