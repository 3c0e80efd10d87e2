-- An adventure point's stage: its title, the enemies' colours, the rewards that its drops can give, the point's
-- condition on the line-up with its buff, the quickest clears of the point, and the way into the line-up.
local elements = {}
for index = 1, 5 do elements[index] = image("item_" .. index, "common/icon_element" .. index, { size = 56 }) end

-- The box stands below the cell's top by the height that its quality mark rises above it.
local reward = item("reward", { size = { 150, 190 },
  image("shadow", "common/bg_item2", { at = "bottom", size = { 130, 40 } }),
  part("item_box", { name = "itembox3x", at = "top", pos = { 0, -16 } }),
})

-- Five of them fill the row's list.
local hero = item("head_hero", { size = { 80, 80 }, bg = "common2/hero_head1", pad = 0,
  picture("icon", "head_10101", { fill = 7 }),
  image("icon_pz", "common/icon_quaility2_1", { at = "top_left", size = { 34, 22 } }),
  text("level", "", { at = "bottom_right", size = { 48, 24 }, font = "small", outline = true, shrink = true }),
})

local person = item("person", { w = 900, h = 150, gap = 14, bg = "well", pad = { 14, 8 },
  row("ranking_info", { w = 70, text("Text", "", { font = "heading", color = "gold" }) }),
  part("role_head", { name = "player_head", size = 110 }),
  column { w = 230, align = "left", gap = 4,
    text("player_name", "", { font = "small", align = "left", w = 230, shrink = true }),
    text("times", "", { font = "small", color = "gold", align = "left", w = 230, shrink = true }),
  },
  list("hero_list", { horizontal = true, scroll = false, gap = 4, w = 420, h = 100, hero }),
})

return dialog { title = "$adventure_stage_title", close = "btn_exit", w = 980,
  part("money_bar"),
  row("stage_title", { bg = "well", pad = { 24, 8 }, text("Text", "", { font = "heading", color = "gold", w = 800 }) }),
  row { gap = 16,
    text("elements_title", "$tollgate_enter_elements_title", { font = "small", color = "dim" }),
    row("elements", { gap = 10, elements }),
  },
  column { gap = 8,
    text("rewards_title", "$tollgate_enter_rewards", { font = "small", color = "dim" }),
    list("reward_list", { horizontal = true, gap = 12, w = 900, h = 200, reward }),
  },
  part("adventure_condition", { name = "buff_info" }),
  column { gap = 8,
    text("board_title", "$adventure_board", { font = "small", color = "dim" }),
    node("board", { size = { 920, 480 },
      list("content", { gap = 10, fill = true, person }),
      text("nolog", "$adventure_no_board", { at = "center", color = "dim", active = false }),
    }),
  },
  button("btn_next", "$adventure_fight", { w = 420, text("price", "", { at = "right", pos = { -20, 0 }, size = { 140, 50 }, rich = true, font = "small" }) }),
}
