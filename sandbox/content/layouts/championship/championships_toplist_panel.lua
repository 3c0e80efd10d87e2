-- The season's board and its rewards: the score with grade and rank, the time to the season's end, and two tabs, the
-- board's players with their defences' heroes, and the rewards of the season's tier by rank or share of players.
local function label(name, value, options) return text(name, value, { font = "small", color = "white", outline = true }, options or {}) end

-- Five to a row, clear of the row's right edge.
local hero = image("hero", "common2/hero_head1", { size = 90, solid = true, tap = true,
  picture("icon", "head_10101", { fill = 8 }),
  image("icon_pz", "common/icon_quaility2_1", { at = "top_left", size = { 36, 24 }, active = false }),
  label("level", "", { at = "bottom", size = { 84, 26 } }),
  part("tupo_level_box", { at = "bottom", pos = { 0, -30 }, scale = 0.55 }),
})

local player = item { size = { 960, 150 }, tap = true,
  image("bg", "common/bg_common11", { fill = true }),
  node("ranking_info", { size = 80, image("img", "round", { fill = true, color = "#3a2a55" }), text("Text", "", { fill = true, font = "body", color = "gold" }) }),
  column { gap = 4, w = 300,
    text("Text1", "", { w = 300, align = "left", color = "gold", shrink = true }),
    text("Text2", "", { w = 300, align = "left", font = "small", shrink = true }),
    row { gap = 6, image("rank_up", "arrow_up", { size = 28, active = false }), image("rank_down", "arrow_down", { size = 28, active = false }) },
  },
  list("hero_list", { horizontal = true, scroll = false, gap = 6, w = 474, h = 100, hero }),
}

local reward = item { size = { 960, 190 },
  image("bg", "championships/jifen_info3", { fill = true }),
  node("Text", { at = "left", pos = { 20, 0 }, size = { 90, 60 }, image("icon_pz", "common/icon_quaility2_1", { fill = true }) }),
  text("title1", "", { at = "left", pos = { 130, 0 }, size = { 220, 60 }, font = "heading", color = "gold", align = "left", outline = true }),
  text("title2", "", { at = "left", pos = { 130, 0 }, size = { 220, 60 }, font = "heading", color = "gold", align = "left", outline = true, active = false }),
  list("item_group", { horizontal = true, scroll = false, gap = 8, at = "right", pos = { -20, 0 }, w = 560, h = 150, part("item_box", { name = "itembox", tap = true }) }),
  image("location", "flag_red_dot", { at = "top_right", pos = { -6, -6 }, size = 40, active = false }),
}

return page { title = "$championship_toplist_title", close = "btn_exit",
  node("times", { size = { 960, 50 }, text("Text", "", { fill = true, font = "body", color = "gold" }) }),
  row("standing", { gap = 30,
    row("score", { gap = 12, text("Text", "$championship_score", { font = "body" }), text("score", "", { font = "title", color = "gold" }) }),
    text("Text", "", { font = "body", rich = true, w = 520, align = "left" }),
  }),
  tabs("tap_group", { tab("toplist", "$championship_tab_toplist", { w = 440 }), tab("reward", "$championship_tab_reward", { w = 440 }) }),
  node("viewstack", { w = 980, grow = true, with = { component("ViewStack", { toggleGroup = ref "tap_group" }) },
    node("toplist", { fill = true,
      text("no_info", "$championship_toplist_none", { fill = true, font = "body", color = "dim" }),
      node("scroll_toplist_item", { fill = true, list("content", { fill = true, gap = 8, dynamic = true, player }) }),
    }),
    node("reward", { fill = true, active = false,
      node("scroll_reward_item", { fill = true, list("reward_info", { fill = true, gap = 8, reward }) }),
    }),
  }),
}
