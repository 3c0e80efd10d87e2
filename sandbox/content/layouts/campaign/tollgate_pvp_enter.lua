-- A duel stage before its battle: the player's teams, which a swipe or a tab chooses, against the stage's monsters
-- led by the third of them, with the energy held, the stage's cost, and the buttons to change the team or fight.
local function slot(name)
  return node(name, { size = { 160, 196 }, tap = true,
    image("add", "hero_zhenrong/bg_team0", { fill = 10, active = false, text("Text", "", { at = "bottom_right", pos = { -10, 6 }, font = "small", color = "dim" }) }),
    image("bg", "common/head_color1", { at = "top", size = 152 }),
    node("hero_card", { at = "top", size = 152, picture("raw_image", { fill = 7 }) }),
    image("border", "common/bg_head_box1", { at = "top", size = 152 }),
    image("bg_quality", "common/pic_quality1", { at = "top_right", pos = { -4, -4 }, size = { 44, 32 }, active = false }),
    image("quality", "common/icon_quaility2_1", { at = "top_left", pos = { 4, -4 }, size = { 54, 36 } }),
    text("max", "MAX", { at = "center", font = "small", color = "gold", outline = true, active = false }),
    part("tupo_level_box", { name = "tupolevelbox", at = "top", pos = { 0, -112 }, scale = 0.88 }),
    node("level_info", { at = "bottom", pos = { 0, 2 }, size = { 150, 32 },
      text("value", "", { fill = true, font = "small", outline = true }),
      node("progress", { at = "bottom", size = { 140, 8 }, image("track", "bar_track", { fill = true }) }) }),
  })
end

local slots = {}
for position = 1, 5 do slots[#slots + 1] = slot("teamitem_item_" .. position) end

local team = node("teamitem", { size = { 960, 220 }, tap = true, with = { component "DragEventHandler" },
  image("bg", "well", { fill = true }),
  row { at = "center", gap = 18, slots },
})

local monster = node("monster", { size = { 140, 140 }, tap = true,
  image("bg", "common/head_color1", { fill = true }),
  picture("icon", "head_12101", { fill = 8 }),
  image("border", "common/bg_head_box1", { fill = true }),
  image("quality", "common/icon_quaility2_1", { at = "top_left", pos = { 2, -2 }, size = { 48, 32 } }),
  node("tupolevelbox", { size = { 10, 10 }, active = false }),
})

local tab = node("tab", { size = { 96, 96 },
  image("icon1", "arena/pic_zhenrong_all", { at = "center", size = 80 }),
  image("icon2", "arena/pic_zhenrong_all_on", { at = "center", size = 80 }),
})

local function topinfo(align)
  return row("topinfo", { gap = 20,
    node("player_head", { size = 120, image("bg", "common/head_color1", { fill = true }), picture("icon", "head_11101", { fill = 8 }) }),
    column { gap = 6,
      text("player_name", "", { font = "heading", color = "gold", w = 520, align = align, shrink = true }),
      row("power", { gap = 8, image("icon", "hero_card/icon_pmw", { size = 40 }), text("Text", "", { font = "body", color = "gold" }) }),
    },
  })
end

return page { title = "$tollgate_pvp_title", close = "btn_exit", atlases = { "arena", "hero_zhenrong" },
  node("bg", { size = { 1000, 80 }, image("img", "ribbon", { fill = true }), text("Text", "", { fill = { 20, 0 }, font = "heading", color = "gold", outline = true }) }),
  -- The sides follow each other with "VS" between them, as close above it as below: held apart at the top and the
  -- bottom of a fixed height, they left a band as wide as two rows of heroes about the word.
  column("content", { w = 1040, gap = 36,
    column("self", { gap = 14,
      topinfo("left"),
      node("teamcontent", { size = { 980, 230 },
        with = { component "EmptyImage", component "RectMask2D",
          component("ScrollRect", { content = "./teamlist", horizontal = false, vertical = false }) },
        list("teamlist", { horizontal = true, scroll = false, gap = 20, at = "left", w = "fit", h = 230, team }),
      }),
      node("zhenrong_info", { size = { 980, 100 },
        list("zhenrong_selecttab", { horizontal = true, select = true, scroll = false, gap = 12, fill = true, tab }),
      }),
    }),
    text("vs", "VS", { font = "huge", color = "gold", outline = true }),
    column("other", { gap = 14,
      topinfo("left"),
      node("teamcontent", { size = { 980, 330 },
        list("teamlist", { columns = 6, scroll = false, gap = 14, at = "top", w = 960, monster }),
      }),
    }),
  }),
  row("btnlist", { gap = 30,
    node("ticket", { size = { 240, 80 }, image("bg", "well", { fill = true }), text("text", "", { fill = true, font = "body", rich = true }) }),
    button("btn_replace", "$tollgate_pvp_replace", { style = "blue", w = 300 }),
    button("btn_enter", "$tollgate_enter_fight", { w = 340, h = 140,
      text("price", "", { at = "bottom", pos = { 0, 28 }, font = "small", rich = true, outline = "#6e3408" }) }),
  }),
}
