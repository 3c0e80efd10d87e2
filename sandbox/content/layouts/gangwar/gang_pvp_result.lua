-- A war cycle's end: the title, both guilds with their final scores and the bar between them, the members of one guild
-- ranked by score (the refresh shows the other's), and the reward, revealed one item at a time; "btn_leave" collects it.
local function title(name, key, colour)
  return node(name, { size = { 860, 150 }, active = false,
    image("ribbon", "ribbon", { fill = true }),
    node("title", { fill = true, text("Text", key, { fill = { 0, 0, 0, 26 }, font = 72, color = colour, outline = true }) }),
  })
end

local member = node("member", { size = { 860, 110 },
  image("bg", "well", { fill = true }),
  text("rank", "", { at = "left", pos = { 16, 0 }, size = { 140, 50 }, font = "small", color = "dim" }),
  part("role_head", { name = "head", size = 90, at = "left", pos = { 160, 0 } }),
  text("name", "", { at = "left", pos = { 270, 0 }, size = { 380, 50 }, font = "body", align = "left", shrink = true }),
  text("score", "", { at = "right", pos = { -20, 0 }, size = { 180, 50 }, font = "heading", color = "gold", align = "right" }),
})

local entry = node("entry", { size = { 180, 200 }, part("item_box", { name = "itembox3x", at = "top" }) })

-- It opens over home, whose buttons and labels would show through a shade between the members' rows.
return screen { atlases = { "tollgate", "gang_pvp" },
  image("bg", "white", { fill = true, color = "#05030ff4", solid = true }),
  column { at = "center", gap = 20,
    node("titles", { size = { 860, 150 },
      title("title_win", "$gangwar_result_win_title", "gold"),
      title("title_draw", "$gangwar_result_draw_title", "text"),
      title("title_lose", "$gangwar_result_lose_title", "dim"),
    }),
    node("item_result", { size = { 900, 900 },
      column("result_info", { at = "top", gap = 16,
        node("battle_info", { size = { 900, 260 },
          node("left", { at = "top_left", size = { 300, 210 }, part("gang_war_guild", { flag = "icon_gang_player", name = "player_name", score = "player_number", align = "left" }) }),
          node("right", { at = "top_right", size = { 300, 210 }, part("gang_war_guild", { flag = "icon_gang_enemy", name = "enemy_name", score = "enemy_number", align = "right" }) }),
          text("vs", "VS", { at = "top", pos = { 0, -60 }, font = "huge", color = "gold", outline = true }),
          image("bg_progress_bar", "white", { at = "bottom", pos = { 0, 10 }, size = { 860, 28 }, color = "#cb2e38",
            image("player_Bar", "white", { at = "left", pivot = "left", size = { 430, 28 }, color = "#2f5fd0" }) }),
        }),
        node("team_box", { size = { 880, 600 }, list("team_info", { fill = true, gap = 8, member }) }),
      }),
    }),
    column("content", { w = 860, gap = 12,
      text("caption", "$gangwar_result_rewards", { font = "body", color = "dim" }),
      node("rewards", { size = { 860, 220 }, list("list", { columns = 4, cell = { 180, 200 }, h = 220, entry }) }),
    }),
    row { gap = 30,
      button("btn_refresh", "$gangwar_result_refresh", { style = "blue", w = 300 }),
      button("btn_leave", "$gangwar_result_leave", { w = 300 }),
    },
  },
  button("btn_exit", "", { sprite = "btn_close", at = "top_right", pos = { -30, -30 }, size = 90 }),
}
