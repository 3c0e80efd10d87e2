-- An activity boss's rankings: the point board of a difficulty with each player's heroes and move since last time,
-- and the grades' view with the player's standing, each grade's range and rewards, and the ranking's time.
local function label(name, value, options) return text(name, value, { font = "small", color = "white", outline = true }, options or {}) end
local function level(name, label) return tab(name, label, { w = 280 }) end
local function levels() return tabs("tap_group", { h = 90,
  level("level1", "$active_boss_level1"), level("level2", "$active_boss_level2"), level("level3", "$active_boss_level3") }) end

local hero = image("hero", "common2/hero_head1", { size = 92, solid = true, tap = true,
  picture("icon", "head_10101", { fill = 8 }),
  image("icon_pz", "common/icon_quaility2_1", { at = "top_left", size = { 36, 24 }, active = false }),
  label("level", "", { at = "bottom", size = { 86, 26 } }),
  part("tupo_level_box", { at = "bottom", pos = { 0, -30 }, scale = 0.55 }),
})

local function move(name, sprite, color)
  return row(name, { at = "top_right", pos = { -12, -8 }, gap = 4, active = false,
    image("arrow", sprite, { size = 30, color = color }), text("Text", "", { font = "small", color = color }) })
end

local entry = item { size = { 920, 130 }, tap = true,
  image("bg", "common/bg_common11", { fill = true }),
  node("ranking_info", { size = 80, image("img", "round", { fill = true, color = "#3a2a55" }), text("Text", "", { fill = true, font = "body", color = "gold" }) }),
  column { gap = 4, w = 250,
    text("Text1", "", { w = 250, align = "left", color = "gold", shrink = true }),
    text("Text2", "", { w = 250, align = "left", font = "small", shrink = true }),
  },
  -- Five heroes of 92 with their gaps.
  list("hero_list", { horizontal = true, scroll = false, gap = 6, w = 484, h = 100, hero }),
  move("rank_up", "arrow_up", "green"),
  move("rank_down", "arrow_down", "red"),
}

local tier = item { size = { 920, 170 },
  image("bg", "championships/jifen_info1", { fill = true }),
  node("Text", { at = "left", pos = { 20, 0 }, size = { 110, 80 },
    image("icon_pz", "common/icon_quaility2_5", { size = { 96, 64 } }),
  }),
  text("title1", "", { at = "left", pos = { 140, 0 }, size = { 220, 60 }, font = "heading", color = "gold" }),
  list("item_group", { at = "left", pos = { 370, 0 }, horizontal = true, scroll = false, gap = 8, w = 440, h = 150,
    part("item_box", { name = "itembox" }) }),
  image("location", "check", { at = "top_right", pos = { -12, -12 }, size = 52, active = false }),
}

return dialog { title = "$active_boss_toplist_title", close = "btn_exit", w = 1000, atlases = { "common2", "championships" },
  tabs("tap_bar", { tab("toplist", "$active_boss_tab_toplist", { w = 300 }), tab("appraise", "$active_boss_tab_appraise", { w = 300 }) }),
  node("view_stack", { w = 960, h = 1300, with = { component("ViewStack", { toggleGroup = ref "tap_bar" }) },
    column("toplist", { fill = true, gap = 10,
      levels(),
      node("body", { w = 940, grow = true,
        node("scroll_rect_info", { fill = true, list("content", { fill = true, gap = 8, dynamic = true, entry }) }),
        text("no_info", "$active_boss_toplist_none", { fill = true, color = "dim", active = false }),
      }),
    }),
    column("appraise", { fill = true, gap = 10, active = false,
      levels(),
      row("player_info", { w = 940, h = 150, bg = "well", pad = { 20, 10 }, gap = 30,
        column { gap = 6, w = 420,
          text("Text1", "", { w = 420, align = "left", shrink = true }),
          text("Text2", "", { w = 420, align = "left", shrink = true }),
        },
        row("Text3", { gap = 10,
          image("icon", "common/icon_quaility2_1", { size = { 90, 60 } }),
          text("tips", "", { w = 300, font = "small", color = "gold", wrap = true }),
        }),
      }),
      node("scroll_rect_info", { w = 940, grow = true,
        node("content", { fill = true, list("jifen_info", { fill = true, gap = 10, tier }) }) }),
      node("time_info", { w = 940, h = 56, text("Text", "", { fill = true, color = "gold" }) }),
    }),
  }),
}
