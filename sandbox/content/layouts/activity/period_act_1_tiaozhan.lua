-- An activity's ladder: the challenge, ranking and reward tabs below, the three difficulties above, the player's rank
-- and score, and the ladder's countdown.

-- A hero of a board, `size` wide: its colour's frame, head, quality, level and breakthrough. A row's list holds a
-- line-up of five.
local function hero_cell(name, size)
  local k = size / 120
  return item(name, { size = { size, size }, image("bg", "common2/hero_head1", { fill = true }),
    picture("icon", "head_10101", { fill = 10 * k }),
    image("icon_pz", "common/icon_quaility2_1", { at = "top_left", size = { 48 * k, 32 * k }, active = false }),
    text("level", "", { at = "bottom_right", size = { 60 * k, 30 * k }, font = "small", outline = true, shrink = true }),
    part("tupo_level_box", { at = "bottom", pos = { 0, -30 * k }, scale = 0.7 * k }),
  })
end

local number_pop = { tracks = {
  { path = "", property = "scale.x", keys = { { 0, 1 }, { 0.2, 1.4 }, { 0.5, 1 } } },
  { path = "", property = "scale.y", keys = { { 0, 1 }, { 0.2, 1.4 }, { 0.5, 1 } } } } }

local player_item = item("player", { h = 170, gap = 16, bg = "well", pad = { 16, 10 },
  column { w = 300, grow = true, align = "left",
    text("Text1", "", { font = "heading", color = "gold", align = "left", shrink = true }),
    text("Text2", "", { font = "small", align = "left" }),
  },
  list("hero_list", { horizontal = true, scroll = false, gap = 6, w = 552, h = 130, hero_cell("player_hero", 104) }),
})

-- The rows span the ladder's width on every screen: their names take what a wide screen adds.
local stage_item = column("stage_item", { w = "wide", gap = 6,
  node("stage", { w = "wide", h = 180, tap = true,
    image("bg", "card", { fill = true }),
    text("number", "", { at = "left", pos = { 30, 0 }, size = { 90, 90 }, font = "huge", color = "gold" }),
    part("role_head", { name = "head", size = 120, tap = true, at = "left", pos = { 150, 0 } }),
    image("head_empty", "cell", { at = "left", pos = { 150, 0 }, size = 120, solid = true }),
    text("name", "", { at = "left", pos = { 290, 30 }, size = { 330, 50 }, align = "left", shrink = true }),
    text("text", "", { at = "left", pos = { 290, -30 }, size = { 330, 50 }, align = "left", font = "small", color = "gold" }),
    node("Panel", { at = "right", pos = { -150, 0 }, size = { 220, 60 },
      row("zhanli", { fill = true, gap = 8, image("icon", "hero_card/icon_pmw", { size = 36 }), text("tili", "", { color = "gold" }) }),
    }),
    node("lock", { at = "right", pos = { -40, 0 }, size = { 260, 100 },
      image("pic", "main_city/icon_lock", { at = "center", size = 70 }),
      text("Text", "", { at = "bottom", size = { 260, 34 }, font = "small", color = "dim" }),
    }),
    node("arrow", { at = "right", pos = { -30, 0 }, size = 70, tap = true, image("pic", "arrow_down", { fill = true }) }),
  }),
  list("zhenrong_list", { scroll = false, gap = 6, pad = { 20, 0 }, w = "wide", player_item }),
})

local rank_item = item("rank", { h = 170, gap = 12, pad = { 16, 10 },
  image("bg", "common/bg_common11", { fill = true }),
  node("ranking_info", { size = { 90, 90 }, text("Text", "", { fill = true, font = "heading", color = "gold" }) }),
  -- The texts span the column, which takes the room that the row leaves, so that only a name too long for the row
  -- shrinks.
  column { w = 200, grow = true, align = "left",
    text("Text1", "", { align = "left", shrink = true }),
    text("Text2", "", { font = "small", color = "dim", align = "left", shrink = true }),
    text("gang_name", "", { font = "small", align = "left", shrink = true, active = false }),
  },
  list("hero_list", { horizontal = true, scroll = false, gap = 6, w = 480, h = 130, hero_cell("rank_hero", 90) }),
  column { w = 80,
    row("rank_up", { active = false, image("pic", "arrow_up", { size = 32, color = "green" }), text("Text", "", { color = "green", font = "small" }) }),
    row("rank_down", { active = false, image("pic", "arrow_down", { size = 32, color = "red" }), text("Text", "", { color = "red", font = "small" }) }),
  },
})

local reward_item = item("reward", { h = 230, gap = 10, bg = "card", pad = { 20, 12 },
  column { w = 300, grow = true, align = "left", gap = 6,
    text("title", "", { font = "heading", color = "gold", align = "left", w = 300, shrink = true }),
    image("location", "check", { size = 48, active = false }),
  },
  list("item_group", { horizontal = true, scroll = false, gap = 8, w = 380, h = 150, part("item_box", { name = "itembox" }) }),
  button("btn_get", "$period_act_tollgate_btn_get", { w = 200, active = false }),
})

return page { close = "btn_exit",
  row("title", { gap = 16,
    text("Text", "$period_act_tollgate_title", { font = "title", color = "gold" }),
    image("color_icon", "common/icon_element1", { size = 80, solid = true, tap = true }),
  }),
  row("times", { bg = "well", pad = { 20, 8 }, text("Text", "", { font = "small", w = 700, shrink = true }) }),
  tabs("tap_group", { w = "wide", h = 100,
    tab("level1", "$period_act_tollgate_level1"), tab("level2", "$period_act_tollgate_level2"),
    tab("level3", "$period_act_tollgate_level3"),
  }),
  row("my_info", { w = "wide", h = 120, bg = "well", pad = { 24, 10 },
    row("content", { gap = 40,
      row("Text1", { gap = 12, text("title", "$period_act_tollgate_ranktitle", { color = "dim" }),
        text("number", "", { font = "heading", color = "gold", with = { plays(clip("rank_pop", number_pop)) } }) }),
      row("Text2", { gap = 12, text("title", "", { color = "dim" }),
        text("number", "", { font = "heading", color = "gold", with = { plays(clip("score_pop", number_pop)) } }) }),
    }),
  }),
  node("bodies", { w = "wide", grow = true,
    node("stage_info", { fill = true,
      node("scroll_rect_stage", { fill = true, list("content", { fill = true, gap = 12, stage_item }) }),
    }),
    node("toplist_info", { fill = true, active = false,
      node("scroll_rect_info", { fill = true, list("content", { fill = true, gap = 8, dynamic = true, rank_item }) }),
      text("no_info", "$period_act_tollgate_norank", { at = "center", size = { 800, 200 }, color = "dim", active = false }),
    }),
    node("reward_info", { fill = true, active = false,
      node("scroll_rect_info", { fill = true, node("content", { fill = true, list("jifen_info", { fill = true, gap = 12, reward_item }) }) }),
    }),
  }),
  node("bottom", { w = "wide", h = 120,
    tabs("menu_group", { fill = true,
      tab("btn_tiaozhan", "$period_act_tollgate_tab_tiaozhan"), tab("btn_toplist", "$period_act_tollgate_tab_toplist"),
      tab("btn_reward", "$period_act_tollgate_tab_reward"),
    }),
  }),
}
