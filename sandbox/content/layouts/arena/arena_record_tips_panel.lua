-- One fight of the arena's log: the player's side against the other, each with its head, power, score and heroes.
local function side(name)
  return column(name, { gap = 12,
    row("topinfo", { gap = 20,
      part("role_head", { name = "player_head", size = 120 }),
      column { gap = 4, align = "left",
        text("player_name", "", { font = "heading", color = "gold", w = 520, align = "left", shrink = true }),
        text("gang_name", "", { font = "small", color = "dim", w = 520, align = "left", active = false }),
        row { gap = 24,
          row("power", { gap = 8, image("icon", "hero_card/icon_pmw", { size = 36 }), text("Text", "", { font = "body", color = "gold" }) }),
          row("arena_points", { gap = 8, text("icon", "#578", { font = "body", rich = true }), text("text_points", "", { font = "body", color = "gold" }) }),
        },
      },
    }),
    node("teamcontent", { size = { 960, 200 },
      list("teamlist", { horizontal = true, scroll = false, gap = 10, at = "center",
        node(name .. "hero", { size = { 150, 190 }, tap = true,
          part("tollgate_hero", { name = "card", at = "top" }),
          part("tupo_level_box", { name = "tupolevelbox", at = "bottom", scale = 0.9 }) }) }) }),
  })
end

return dialog { title = "$arena_record_tips_title", close = "btn_exit", w = 1020,
  part("money_bar"),
  column("state_vs", { gap = 20,
    node("effect", { size = { 10, 10 } }),
    side("self"),
    text("vs", "VS", { font = "huge", color = "gold", outline = true }),
    side("other"),
  }),
}
