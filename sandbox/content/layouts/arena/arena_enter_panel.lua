-- The arena's home: the ladder of classes, which the arrows browse and whose bar measures the player's score on the
-- player's own class; the score against the class shown, the arena's daily task, the defence with its harbour that
-- glows while unread attacks wait, and the ways to the opponents, the editor, the shops, the boards and the rules.
local level_item = node("item", { size = { 300, 340 },
  picture("level", "icon_class1", { at = "top", size = 220,
    node("title", { at = "bottom", pos = { 0, -44 }, size = { 300, 50 }, text("text", "", { fill = true, font = "heading", color = "gold" }) }) }),
  node("process_bar", { at = "bottom", size = { 240, 26 }, active = false,
    image("bg", "bar_track", { fill = true }),
    image("slider_bar", "bar_gold", { fill = 3, fields = { type = "Filled", fillMethod = "Horizontal", fillAmount = 0 } }),
  }),
})

local defender = node("heroitem", { size = { 180, 260 }, tap = true,
  image("add", "hero_zhenrong/bg_team0", { fill = 14, active = false, text("Text", "", { at = "bottom_right", pos = { -12, 8 }, font = "small", color = "dim" }) }),
  part("hero_item", { name = "hero", tap = false, at = "top" }),
  part("tupo_level_box", { name = "tupolevelbox", at = "bottom" }),
})

-- The hub lies dimmed behind it, since its cards take no tap while the arena is open. The window keeps its place of a
-- 9:16 screen, from the top: centred on a taller one, its ribbon lay across the hub's tip line.
return screen { atlases = { "hero_zhenrong" },
  image("shade", "white", { fill = true, color = "shade", solid = true }),
  dialog("window", { title = "$arena_main_title", close = "btn_exit", w = 1040, at = "top", pos = { 0, -200 },
    part("money_bar"),
    node("arena_info", { size = { 1000, 640 },
      image("bg", "well", { fill = true }),
      -- The classes snap to the middle, and the one that a drag leaves there is the one shown; a class's width of room
      -- at each end lets the lowest and the highest reach it too.
      node("scroll_rect_arena", { at = "top", pos = { 0, -20 }, size = { 900, 360 },
        with = { component "EmptyImage", component "RectMask2D",
          component("ScrollRect", { content = "./content", horizontal = true, vertical = false, itemSnapType = "Center" }) },
        list("content", { horizontal = true, scroll = false, gap = 0, pad = { 300, 0 }, at = "left", w = "fit", h = "wide", level_item }),
      }),
      image("left", "hero_card/icon_pmw", { at = "top_left", pos = { 10, -160 }, size = 60, rotation = 90, tap = true }),
      image("right", "hero_card/icon_pmw", { at = "top_right", pos = { -10, -160 }, size = 60, rotation = -90, tap = true }),
      node("cup_progress", { at = "top", pos = { 0, -390 }, size = { 420, 56 },
        image("bg", "plate", { fill = true }),
        text("text", "", { fill = true, font = "heading", color = "gold" }) }),
      button("btn_return", "$arena_main_return", { at = "top_right", pos = { -20, -390 }, style = "blue", w = 200 }),
      part("daily_task_item", { name = "detail", at = "bottom_left", pos = { 30, 20 } }),
      row("shops", { at = "bottom_right", pos = { -24, 30 }, gap = 16,
        button("btn_help", "$arena_main_help", { style = "blue", w = 230 }),
        button("btn_toplist", "$arena_main_toplist", { style = "blue", w = 230 }),
        button("btn_arena_shop", "$arena_main_shop", { style = "blue", w = 230 }),
      }),
    }),
    node("team_info", { size = { 1000, 420 },
      image("bg", "card", { fill = true }),
      node("port_name", { at = "top_left", pos = { 20, -10 }, size = { 400, 70 },
        text("Text", "$arena_main_defence", { at = "left", pos = { 90, 0 }, w = 300, align = "left", color = "gold" }),
        image("harbor", "hero_zhenrong/bg_team0", { at = "left", size = 70, tap = true }) }),
      button("btn_edit", "$arena_main_edit", { at = "top_right", pos = { -20, -10 }, style = "blue", w = 220 }),
      node("teamcontent", { at = "bottom", pos = { 0, 20 }, size = { 960, 280 },
        list("teamlist", { horizontal = true, scroll = false, at = "center", gap = 12, defender }) }),
    }),
    row { gap = 30,
      button("btn_shop", "$arena_main_shop2", { style = "blue", w = 280 }),
      button("btn_check", "$arena_main_check", { w = 320 }),
    },
  }),
}
