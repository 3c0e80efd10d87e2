-- The campaign map over the town: the map view (built into "ViewStack/map1" from the sub-tree "tollgate_big_map1"),
-- the chapter strip of an open island, the bottom menu, the top-right menu, the money bar and the task strips.

local function fade(name, from, to, seconds)
  return clip(name, { tracks = { { path = "", component = "CanvasGroup", property = "alpha", keys = { { 0, from }, { seconds, to } } } } })
end

local function appear(name)
  return { component "CanvasGroup", plays(fade(name, 0, 1, 0.35)) }
end

local function stars(size)
  local row_of = {}
  for i = 1, 5 do row_of[i] = image("star" .. i, "tollgate/chapter_star", { size = size }) end
  return row("starbox", { gap = 4, table.unpack(row_of) })
end

local function coins(width)
  return node("normal_progress", { size = { width, 40 },
    bar("bar", { fill_name = "pic", style = "gold", size = { width, 40 } }),
    text("Text", "", { fill = true, font = "small", color = "white", outline = true, rich = true }),
  })
end

-- A stage icon: the list's item, named "pass" and the stage id by the view, which places it. Each list has its own.
-- Its reward takes a tap of its own, which shows the item's tip while the stage is closed.
local function stage_icon(name)
  return node(name, { size = 96, tap = true,
  node("stage", { fill = true, with = { plays(clip("stage_flash", { tracks = {
      { path = "", property = "scale.x", keys = { { 0, 1 }, { 0.25, 1.4 }, { 0.6, 1 } } },
      { path = "", property = "scale.y", keys = { { 0, 1 }, { 0.25, 1.4 }, { 0.6, 1 } } } } })) },
    image("bg", "tollgate/bg_stage1", { fill = true }),
    text("text", "", { fill = true, font = "heading", color = "white", outline = true }),
    image("lock", "tollgate/pic_lock", { at = "bottom_right", pos = { 10, -10 }, size = 48, active = false }),
    image("pic_cleared", "tollgate/pic_complete1", { at = "bottom_right", pos = { 10, -10 }, size = 48, active = false }),
    image("equip_item", "cell", { at = "top", pos = { 0, 60 }, size = 64, tap = true, picture("icon", "21010119", { size = 52 }) }),
    image("pvp_card", "card", { at = "top", pos = { 0, 70 }, size = { 70, 84 }, active = false, picture("img", "21010119", { size = 60 }) }),
    image("icon_star", "tollgate/pic_star1", { at = "bottom_left", pos = { -10, -10 }, size = 44, active = false }),
  }),
})
end

-- The path between the icons, a step between each two positions of the sample islands.
local function path(name, points, shown)
  local steps = {}
  for i = 1, #points - 1 do
    local a, b = points[i], points[i + 1]
    steps[i] = image("seg" .. i, "tollgate/path_step", { size = 28, pos = { (a[1] + b[1]) / 2, (a[2] + b[2]) / 2 } })
  end
  return node(name, { fill = true, active = shown, table.unpack(steps) })
end

local NORMAL = { { -220, -260 }, { -90, -190 }, { 40, -230 }, { 170, -150 }, { 90, 20 }, { -20, 40 }, { -160, 110 }, { -40, 230 } }
local HARD = { { -120, -120 }, { 90, 90 } }

local function stage_list(name, shown, item)
  return node(name, { fill = true, active = shown, with = { component("List", { item_proto_id = item }) }, template(stage_icon(item)) })
end

-- An island slot: its body first (the island, its button, caption, stars and coins, and the stage path shown while
-- it is open), then the cloud over an island not reached.
local function slot(map, index, x, y)
  local picture = "tollgate/island" .. ((index - 1) % 3 + 1)
  return node("slot" .. index, { size = { 440, 420 }, pos = { x, y },
    node("body", { fill = true,
      node("chapterbase", { fill = true,
        image("island", picture, { fill = true }),
        image("btn_chapter", "white", { fill = 40, color = "#00000000", tap = true }),
        node("stage_name", { at = "bottom", pos = { 0, -10 }, size = { 380, 64 }, with = { plays(clip("caption_show", { tracks = {
            { path = "", property = "scale.x", keys = { { 0, 0.2 }, { 0.3, 1.1 }, { 0.45, 1 } } },
            { path = "", property = "scale.y", keys = { { 0, 0.2 }, { 0.3, 1.1 }, { 0.45, 1 } } } } })) },
          image("bg", "tollgate/caption", { fill = true }),
          text("number", "", { at = "left", pos = { 16, 0 }, size = { 60, 56 }, font = "heading", color = "gold", outline = true }),
          text("stage_name", "", { at = "left", pos = { 80, 0 }, size = { 290, 56 }, font = "small", color = "white", shrink = true, align = "left" }),
          -- Over the caption, and hidden with it while an island is open.
          node("info", { at = "top", pos = { 0, 84 }, size = { 380, 80 },
            node("stars", { at = "top", size = { 300, 40 }, stars(36) }),
            node("coins", { at = "bottom", size = { 300, 36 }, coins(300),
              node("hard_progress", { size = { 300, 36 }, active = false }) }),
          }),
        }),
        -- Inside the island's body, where the guides' paths to a stage lead.
        node("content", { fill = true, active = false,
          node("line", { fill = true, path("normal", NORMAL, true), path("hard", HARD, false) }),
          node("tollgatelist", { fill = true, stage_list("normal", true, ("%s_%d_normal"):format(map, index)),
            stage_list("hard", false, ("%s_%d_hard"):format(map, index)) }),
        }),
      }),
    }),
    image("cloud", "tollgate/cloud", { size = { 480, 320 }, with = { component "CanvasGroup", plays(clip("cloud_lift", { tracks = {
        { path = "", component = "CanvasGroup", property = "alpha", keys = { { 0, 1 }, { 0.5, 1 }, { 1.4, 0 } } },
        { path = "", property = "scale.x", keys = { { 0, 1 }, { 1.4, 1.6 } } },
        { path = "", property = "scale.y", keys = { { 0, 1 }, { 1.4, 1.6 } } } } })) } }),
  })
end

-- The map picture, larger than the screen at the world view's scale 0.75, with ten island slots in a zigzag. The
-- view builds it inside a holder that the guides' paths name, "sub map1 0" in the view "map1".
local function big_map(name, view)
  local slots = {}
  for i = 1, 10 do slots[i] = slot(name, i, i % 2 == 1 and -440 or 440, -800 + (i - 1) * 200) end
  local holder = node(("sub %s 0"):format(view), { fill = true, node(name, { fill = true,
    image("drag_area", "white", { fill = true, color = "#0d2a4a", solid = true, with = { component "DragEventHandler" } }),
    node("mapbg", { size = { 2400, 3600 }, scale = 0.75,
      picture("sea", "tollgate_map_world", { fill = true }),
      node("corner", { fill = true,
        image("rightup", "tollgate/path_step", { size = 8 }), image("rightdown", "tollgate/path_step", { size = 8 }),
        image("leftup", "tollgate/path_step", { size = 8 }), image("leftdown", "tollgate/path_step", { size = 8 }),
      }),
      node("chapterlist", { fill = true, table.unpack(slots) }),
    }),
    -- Low enough to leave the lowest stage icons of an open island clear.
    button("btn_leave", "$tollgate_map_leave", { style = "blue", at = "bottom_left", pos = { 40, 60 }, w = 260, active = false }),
  }) })
  holder.sub_tree = name
  return holder
end

-- The height of one line of small text: a caption or countdown that would wrap shrinks instead, clear of its icon.
local ONE_LINE = 36

local function menu_button(name, caption, size)
  return node(name, { size = { size, size + 24 }, tap = true,
    image("icon", name == "return_home" and "tollgate/return_home" or "mainui/" .. name, { at = "top", size = size - 20 }),
    text("text", caption, { at = "bottom", pos = { 0, 24 }, w = size + 30, font = "small", outline = true, shrink = true, h = ONE_LINE }),
  })
end

return screen {
  node("ViewStack", { fill = true, with = { component("ViewStack", { toggleGroup = ref "menus",
      sub_name_arr = { "map1", "tollgate_big_map1", "map2", "tollgate_big_map2" } }) },
    node("map1", { fill = true }), node("map2", { fill = true, active = false }) }),
  big_map("tollgate_big_map1", "map1"),
  big_map("tollgate_big_map2", "map2"),
  tabs("menus", { at = "top", pos = { 0, -260 }, w = 400, active = false, tab("map1", ""), tab("map2", "") }),
  -- The daily tasks' strip, empty until it holds a task.
  node("topleft", { at = "top_left", pos = { 20, -320 }, size = { 300, 300 }, with = appear("map_topleft_show"),
    part("daily_task_strip", { at = "top_left", size = { 300, 140 } }),
  }),
  -- Below the open island's banner, as the top-left strip is.
  node("topright", { at = "top_right", pos = { -20, -320 }, size = { 150, 1150 }, with = appear("map_topright_show"),
    column("icons", { at = "top", gap = 4, table.unpack(part("top_right_icons")) }),
  }),
  part("money_bar", { at = "top", pos = { 0, -20 }, scale = 0.8, with = appear("map_money_bar_show") }),
  node("stage_info", { at = "top", pos = { 0, -150 }, size = { 1040, 150 }, active = false,
    image("bg", "plate", { fill = true }),
    image("icon", "tollgate/icon_normal", { at = "left", pos = { 24, 0 }, size = 88 }),
    text("stage_name", "", { at = "left", pos = { 124, 24 }, size = { 100, 60 }, font = "title", color = "gold", outline = true }),
    node("stars", { at = "left", pos = { 240, 30 }, size = { 300, 50 }, stars(44) }),
    node("progress", { at = "left", pos = { 240, -34 }, size = { 420, 44 }, coins(420),
      node("hard_progress", { size = { 420, 44 }, active = false }) }),
    button("btn_exchange", "$tollgate_map_exchange", { style = "purple", at = "right", pos = { -24, 0 }, w = 260 }),
  }),
  -- The two at the foot as wide as the screen, as the main screen's are.
  node("bottom_info", { at = "bottom", pos = { 0, 250 }, size = { "wide", 110 }, with = { component("VerticalLayoutGroup") },
    part("task_list", { at = "left", pos = { 20, 0 }, size = { 620, 100 } }),
    part("chat_info", { at = "right", pos = { -10, 0 }, size = { 420, 100 } }),
  }),
  node("bottom", { at = "bottom", size = { "wide", 240 }, with = appear("map_bottom_show"),
    image("bg1", "plate", { at = "bottom", size = { "wide", 200 } }),
    row("menu", { at = "bottom", pos = { 0, 12 }, gap = 2,
      menu_button("return_home", "$tollgate_map_home", 170), menu_button("risk", "$mainui_risk", 170),
      menu_button("friend", "$mainui_friend", 130), menu_button("task", "$mainui_task", 130),
      menu_button("gang", "$mainui_gang", 130), menu_button("shop", "$mainui_shop", 130),
    }),
  }),
}
