-- A stronghold fight's end over its battle: won or lost and the score won, then both fighters, each with the head,
-- guild, name, power and heroes with their hit points; "btn_ok" leaves the battle.
local function side(name)
  return node(name, { size = { 960, 420 },
    image("bg", "well", { fill = true }),
    row("top", { at = "top", pos = { 0, -16 }, gap = 20, w = 920,
      part("role_head", { name = "rolehead", size = 120 }),
      column { gap = 4, align = "left",
        text("player_name", "", { w = 520, h = 48, font = "heading", color = "gold", align = "left", shrink = true }),
        text("gang_name", "", { w = 520, h = 36, font = "small", color = "dim", align = "left" }),
        row("pow_info", { gap = 8, image("icon", "hero_card/icon_pmw", { size = 32 }), text("number", "", { font = "body", color = "gold" }) }),
      },
    }),
    list("team_info", { horizontal = true, scroll = false, gap = 12, at = "bottom", pos = { 0, 16 }, w = 920, h = 200,
      part("gang_war_hero", { name = name .. "_hero" }) }),
  })
end

return screen {
  image("bg", "white", { fill = true, color = "shade", solid = true }),
  column { at = "center", gap = 20,
    node("title_win", { size = { 860, 150 }, image("ribbon", "ribbon", { fill = true }),
      text("title", "", { fill = { 0, 0, 0, 26 }, font = 72, color = "gold", outline = true }) }),
    row("score_info", { gap = 16,
      text("caption", "$gangwar_finish_score", { font = "body" }),
      node("content", { size = { 200, 60 }, text("Text", "", { fill = true, font = "title", color = "gold" }) }),
    }),
    column("result_info", { gap = 14,
      side("other"),
      node("effect", { size = { 10, 60 }, text("vs", "VS", { at = "center", font = "huge", color = "gold", outline = true }) }),
      side("self"),
    }),
    button("btn_ok", "$btn_ok", { w = 320 }),
  },
}
