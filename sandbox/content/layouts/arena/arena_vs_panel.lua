-- The arena's opponents and the versus page. The select page lists the opponents on offer, each with its head, power
-- (red while stronger than the line-up by a tenth), score, defence and what a fight gives; the versus page sets the
-- player's line-ups, chosen by a tab or a swipe of the carousel, against the chosen opponent.
local function rewards()
  return row("bottom", { gap = 24,
    text("gold", "", { font = "small", rich = true }),
    text("iron", "", { font = "small", rich = true }),
    text("point", "", { font = "small", rich = true }),
    text("course", "", { font = "small", rich = true, active = false }),
  })
end

local function topinfo(extra)
  return row("topinfo", { gap = 20,
    part("role_head", { name = "player_head", size = 120, tap = true }),
    column { gap = 4,
      text("player_name", "", { font = "heading", color = "gold", w = 460, align = "left", shrink = true }),
      text("gang_name", "", { font = "small", color = "dim", w = 460, align = "left", active = false }),
      -- Flush left under the name, so that long figures stop short of the note at the card's right.
      row { gap = 24, w = 460, align = "left",
        row("power", { gap = 8, tap = true, image("pic", "round", { size = 36, color = "#fffae6",
          image("icon", "hero_card/icon_pmw", { fill = 2 }) }), text("Text", "", { font = "body", color = "gold", rich = true }) }),
        row("arena_points", { gap = 8, text("icon", "#578", { font = "body", rich = true }), text("text_points", "", { font = "body", color = "gold" }) }),
      },
    },
    extra,
  })
end

local fade = { { path = "", component = "CanvasGroup", property = "alpha", keys = { { 0, 1 }, { 0.5, 0 } } } }
local move = { { path = "", property = "scale", keys = { { 0, { 1, 1, 1 } }, { 0.3, { 1.06, 1.06, 1 } }, { 0.6, { 1, 1, 1 } } } } }

local enemy_row = node("item", { size = { 1000, 430 }, tap = true,
  with = { component "CanvasGroup", plays(clip("arena_select_alpha", { tracks = fade }), clip("arena_select_move", { tracks = move })) },
  image("bg", "card", { fill = true }),
  column { at = "top_left", pos = { 24, -16 }, gap = 10,
    topinfo(),
    node("teamcontent", { size = { 950, 190 },
      list("teamlist", { horizontal = true, scroll = false, gap = 10, at = "left", part("versus_hero", { name = "rowhero" }) }) }),
    rewards(),
  },
  -- Under the name's line, over the team's, so that a long name never runs under it.
  text("tip", "$arena_vs_stronger", { at = "top_right", pos = { -24, -76 }, w = 260, font = "small", color = "red", active = false }),
})

return page { title = "$arena_vs_title", close = "btn_exit", atlases = { "arena", "hero_zhenrong" },
  part("money_bar"),
  row("player_pow_info", { gap = 40,
    row("power", { gap = 8, image("icon", "hero_card/icon_pmw", { size = 40 }), text("Text", "", { font = "heading", color = "gold" }) }),
    row("arena_points", { gap = 8, text("icon", "#578", { font = "heading", rich = true }), text("text_points", "", { font = "heading", color = "gold" }) }),
  }),
  -- Either page takes the height between the money bar and the buttons, which stand at the screen's foot.
  node("state_select", { w = 1020, grow = true,
    list("content", { view = "select_view", select = true, gap = 16, fill = true, enemy_row }) }),
  column("state_vs", { w = 1040, grow = true, gap = 24, active = false,
    with = { plays(clip("enter", { tracks = { { path = "", property = "scale", keys = { { 0, { 0.9, 0.9, 1 } }, { 0.3, { 1, 1, 1 } } } } } })) },
    node("effect", { size = { 10, 10 } }),
    column("self", { gap = 12,
      topinfo(button("btn_replace", "$arena_vs_replace", { style = "blue", w = 200 })),
      part "versus_team",
    }),
    text("vs", "VS", { font = "huge", color = "gold", outline = true }),
    column("other", { gap = 12,
      text("Text", "$arena_vs_defence", { font = "body", color = "dim" }),
      topinfo(picture("level", "icon_class1", { size = 110, text("text", "", { at = "bottom", font = "small", color = "gold" }) })),
      node("teamcontent", { size = { 980, 200 },
        list("teamlist", { horizontal = true, scroll = false, gap = 10, at = "center", part("versus_hero", { name = "otherhero" }) }) }),
      rewards(),
    }),
  }),
  row("btnlist", { gap = 16,
    node("ticket", { size = { 260, 96 }, tap = true,
      image("bg", "well", { fill = true }),
      text("money", "", { at = "top", pos = { 0, -8 }, w = 240, font = "body", rich = true }),
      text("times", "", { at = "bottom", pos = { 0, 6 }, w = 240, font = "small", color = "dim", active = false }),
    }),
    button("btn_defense", "$arena_vs_defense", { style = "blue", w = 220 }),
    button("btn_change", "$arena_vs_change", { style = "blue", w = 220 }),
    button("btn_fight", "$arena_vs_fight", { w = 260 }),
  }),
}
