-- Before a championship fight: the opponent that the server chose, with its grade and rank, guild and defence, against
-- the player's attack line-up; the tickets left with the time to the next, the line-up's change and the fight.
local function topinfo(name)
  return row(name, { gap = 20,
    part("role_head", { name = "player_head", size = 130, tap = true }),
    column { gap = 6,
      text("player_name", "", { font = "heading", color = "gold", w = 560, align = "left", shrink = true }),
      row("power", { gap = 8, image("icon", "hero_card/icon_pmw", { size = 40 }), text("Text", "", { font = "body", color = "gold" }) }),
    },
  })
end

local function team(side)
  return node("teamcontent", { size = { 960, 190 },
    list("teamlist", { horizontal = true, scroll = false, gap = 12, at = "center", w = "fit", h = 180, part("championship_hero", { name = "hero_" .. side }) }),
  })
end

return screen { atlases = { "arena" },
  image("bg", "page", { fill = true }),
  image("title", "header", { at = "top", w = "wide", text("title", "$championship_vs_title", { fill = { 170, 10, 170, 36 }, font = "title" }) }),
  button("btn_exit", { sprite = "btn_back", at = "top_left", pos = { 24, -16 } }),
  part("money_bar", { at = "top", pos = { 0, -190 } }),
  column("state_vs", { at = "top", pos = { 0, -380 }, gap = 20, with = { plays(clip("vs_show", { tracks = {
      { path = "", property = "scale.x", keys = { { 0, 0.85 }, { 0.25, 1.04 }, { 0.4, 1 } } },
      { path = "", property = "scale.y", keys = { { 0, 0.85 }, { 0.25, 1.04 }, { 0.4, 1 } } } } })) },
    column("other", { gap = 12, w = 980, bg = "well", pad = 20,
      row { gap = 30, topinfo("topinfo"),
        row("gang_info", { gap = 10, image("icon_gang", "img_gang_flag1", { size = 64 }), text("player_name", "", { font = "small", w = 200, align = "left", shrink = true }) }) },
      text("Text", "", { font = "body", rich = true, w = 920, align = "left" }),
      team("other"),
    }),
    node("effect", { size = { 300, 150 }, text("vs", "VS", { fill = true, font = "huge", color = "gold", outline = true }) }),
    column("self", { gap = 12, w = 980, bg = "well", pad = 20,
      column("topinfo", { gap = 10, w = 920,
        topinfo("topinfo"),
        text("Text", "", { font = "body", rich = true, w = 920, align = "left" }),
      }),
      team("self"),
    }),
  }),
  node("bg_bottom", { at = "bottom", w = "wide", h = 260,
    node("btnlist", { fill = true,
      row("ticket", { at = "top_left", pos = { 40, -20 }, gap = 12,
        text("Text", "$championship_tickets", { font = "body" }),
        text("money", "", { font = "heading", color = "gold" }),
        text("times", "", { font = "small", color = "dim" }),
      }),
      row { at = "bottom", pos = { 0, 40 }, gap = 40,
        button("btn2", "$btn_cancel", { style = "grey", w = 240 }),
        button("btn_replace", "$championship_vs_replace", { style = "blue", w = 300 }),
        button("btn_fight", "$championship_attack", { w = 300 }),
      },
    }),
  }),
}
