-- The war window: the header with both guilds, their scores and the stage's clock, the attacks left and the buff, the
-- latest fights, the map of every stronghold (the enemy's rows above the middle, the own below), the context button and
-- the guild's chat. The surface "gang_pvp" holds it all and takes the taps that fall on no button, which close a
-- stronghold's detail.

-- A hero of a stronghold: its frame, colour, head and the health left.
local function slot(name)
  return node(name, { size = { 36, 44 },
  image("head", "gang_pvp/bg_team_player", { fill = true }),
  image("bg", "common/head_color1", { fill = 3 }),
  picture("img", { fill = 5 }),
  image("blood", "white", { at = "bottom", size = { 32, 6 }, color = "#3a0d12" }),
  image("progress_bar", "white", { at = "bottom", size = { 32, 6 }, color = "green",
    with = { component("ClipSlider", { left = 0, right = 1 }) } }),
  image("black_mask", "white", { fill = true, color = "#000000a0", active = false }),
  })
end

local function marker(name, colour, children)
  return node(name, { at = "center", pos = { 0, -10 }, size = { 190, 70 }, active = false,
    image("bg", "white", { fill = true, color = colour }), children })
end

-- A stronghold's card. The own side's name lies in the body, the enemy's above it, and only the own side's revival clock
-- has a box of its own.
local function card(own)
  local name = text("name", "", { at = "top", pos = { 0, own and -6 or 30 }, size = { 190, 32 }, font = 24, shrink = true })
  local clock = own and node("time_info", { at = "bottom", size = { 190, 30 }, text("time", "", { fill = true, font = 24, color = "gold" }) })
    or text("time", "", { at = "bottom", size = { 190, 30 }, font = 24, color = "gold" })
  return node(own and "own_card" or "enemy_card", { size = { 200, 270 }, tap = true,
    not own and name,
    image("state_normal", own and "gang_pvp/card_player" or "gang_pvp/card_enemy", { at = "bottom", size = { 200, 240 }, solid = true,
      own and name,
      image("head", "gang_pvp/head_border_player", { at = "top", pos = { 0, -40 }, size = 96, picture("img", "head_11101", { fill = 10 }) }),
      list("hero_info", { horizontal = true, scroll = false, gap = 2, at = "bottom", pos = { 0, 46 }, w = 190, h = 44, slot(own and "own_slot" or "enemy_slot") }),
    }),
    image("dot", "gang_pvp/red_dot", { at = "top_right", pos = { -8, own and -8 or -38 }, size = 24 }),
    row("guide_zhanli", { at = "bottom", pos = { 0, 8 }, gap = 4,
      image("icon", "hero_card/icon_pmw", { size = 26 }), text("number", "", { font = 24 }) }),
    marker("state_fighting", "#8a2f3ad0", { text("title", "$gangwar_map_fighting", { at = "top", size = { 190, 32 }, font = 22 }),
      text("name", "", { at = "bottom", size = { 190, 32 }, font = 22, color = "gold", shrink = true }) }),
    node("state_dead", { at = "center", pos = { 0, -10 }, size = { 190, 90 }, active = false,
      image("bg", "white", { fill = true, color = "#140f24d8" }),
      node("name_info", { at = "top", size = { 190, 56 },
        text("title", "$gangwar_map_fallen", { at = "top", size = { 190, 28 }, font = 22, color = "dim" }),
        text("name", "", { at = "bottom", size = { 190, 28 }, font = 22, color = "red", shrink = true }) }),
      clock,
    }),
    marker("state_checking", "#2f4f8ad0", { text("title", "$gangwar_map_checking", { at = "top", size = { 190, 32 }, font = 22 }),
      text("name", "", { at = "bottom", size = { 190, 32 }, font = 22, color = "gold", shrink = true }) }),
  })
end

-- A side's rows of up to five cards, each row a list of its own.
local function side(name, own, placement)
  return node(name .. "_box", placement, {
    -- The enemy's names stand above their cards, so its rows keep them clear of the row above.
    list(name, { scroll = false, gap = own and 16 or 34, w = 1100, at = own and "top" or "bottom",
      list(own and "own_row" or "enemy_row", { horizontal = true, scroll = false, gap = 14, w = 1100, h = 270, card(own) }) }),
  })
end

-- Wide and tall enough that at the overview's zoom each edge keeps its band of spring clear of the other's, on any
-- screen from 3:4 to 9:19.5.
local MAP = { 2400, 3400 }

local map = node("map_logic", { fill = true,
  node("map_scale", { at = "center", size = MAP, scale = 0.8,
    image("map", "white", { at = "center", size = MAP, color = "#2a3420", solid = true, with = { component "DragEventHandler" },
      picture("map1", "gang_pvp_map1_1", { at = "top_left", size = { 1200, 1700 } }),
      picture("map2", "gang_pvp_map1_2", { at = "top_right", size = { 1200, 1700 } }),
      picture("map3", "gang_pvp_map1_3", { at = "bottom_left", size = { 1200, 1700 } }),
      picture("map4", "gang_pvp_map1_4", { at = "bottom_right", size = { 1200, 1700 } }),
      -- The front lies below the middle, so that at the overview's zoom the enemy's first rows stand clear of the
      -- latest fights and the attacks left on a 9:16 screen.
      image("front", "white", { at = "center", pos = { 0, -200 }, size = { 2400, 12 }, color = "#ffd76e80" }),
      side("enemy_info", false, { at = "center", pivot = "bottom", pos = { 0, -160 }, size = { 1100, 1300 } }),
      side("player_info", true, { at = "center", pivot = "top", pos = { 0, -240 }, size = { 1100, 1300 } }),
    }),
  }),
  node("stay_point", { at = "center", pos = { 0, 260 }, size = 10 }),
})

local header = node("battle_info", { at = "top", w = "wide", h = 330,
  image("bg", "white", { fill = true, color = "#140f24e0" }),
  node("left", { at = "top_left", pos = { 30, -20 }, size = { 300, 210 }, part("gang_war_guild", { flag = "icon_gang_player", name = "player_name", score = "player_number", align = "left" }) }),
  node("right", { at = "top_right", pos = { -30, -20 }, size = { 300, 210 }, part("gang_war_guild", { flag = "icon_gang_enemy", name = "enemy_name", score = "enemy_number", align = "right" }) }),
  column("clock", { at = "top", pos = { 0, -40 }, gap = 6,
    text("text", "", { w = 360, h = 40, font = "small", color = "dim" }),
    text("times", "00:00", { w = 360, h = 56, font = "heading", color = "gold" }),
  }),
  image("bg_progress_bar", "white", { at = "bottom", pos = { 0, 50 }, size = { 960, 28 }, color = "#cb2e38",
    image("player_Bar", "white", { at = "left", pivot = "left", size = { 480, 28 }, color = "#2f5fd0" }) }),
  button("btn_skill", "", { sprite = "cell", at = "top", pos = { 0, -170 }, size = 84, active = false,
    picture("icon_buff", { fill = 10 }) }),
})

return screen { atlases = { "gang_pvp", "common" },
  image("gang_pvp", "white", { fill = true, color = "#101626", solid = true, tap = true,
    map,
    header,
    -- The latest fights, as many as the box holds; a tap opens the whole record. The list fills the box, so that it
    -- takes the tap before the war's first fight too.
    node("record_box", { at = "top", pos = { 0, -340 }, size = { 1000, 190 }, with = { component "RectMask2D" },
      image("bg", "white", { fill = true, color = "#140f24b0" }),
      list("record_info", { scroll = false, at = "top", pos = { 0, -8 }, w = 980, h = 174, gap = 4, tap = true,
        node("fight", { size = { 980, 40 },
          text("text1", "", { at = "left", size = { 420, 40 }, font = 24, align = "right", shrink = true }),
          image("point", "gang_pvp/record_player", { at = "center", size = { 96, 40 },
            text("number", "", { fill = true, font = 24, outline = true }) }),
          text("text2", "", { at = "right", size = { 420, 40 }, font = 24, align = "left", shrink = true }),
        }) }),
    }),
    button("attack_times", "", { sprite = "well", at = "top_left", pos = { 20, -545 }, size = { 240, 60 },
      text("label", "$gangwar_main_attacks", { at = "left", pos = { 12, 0 }, size = { 150, 40 }, font = 22, align = "left" }),
      text("number", "0", { at = "right", pos = { -14, 0 }, size = { 60, 40 }, font = "body", color = "gold" }) }),
    button("btn_tips", "?", { at = "top_right", pos = { -20, -545 }, size = 64, style = "blue" }),
    node("bottom", { at = "bottom", pos = { 0, 130 }, size = { 1080, 130 },
      node("btn_box", { fill = true,
        button("btn_find", "$gangwar_main_btn_edit", { at = "center", w = 380, h = 110, style = "gold" }),
        text("state_watch_game", "$gangwar_main_watch", { at = "center", size = { 600, 60 }, font = "body", color = "dim", active = false }),
      }),
    }),
    node("bottom_info", { at = "bottom", w = "wide", h = 110,
      part("chat_info", { at = "center", size = { 900, 100 } }),
    }),
    button("btn_exit", "", { sprite = "btn_close", at = "top_right", pos = { -16, -16 }, size = 80 }),
    -- Over the window while a stronghold's detail shows; the map's groups then draw above it.
    image("black_mask", "white", { fill = true, color = "#000000a8", active = false }),
  }),
}
