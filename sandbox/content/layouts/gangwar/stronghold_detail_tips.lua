-- A stronghold's defender over the war window: the head, name, power and online state, the attacks and scores it still
-- gives, the defence heroes with their hit points, and the attack. It lies at the bottom, clear of the card that the map
-- has brought to its marker.
return screen { atlases = { "gang_pvp" },
  image("card", "plate", { at = "bottom", pos = { 0, 250 }, size = { 1000, 760 }, solid = true,
    row("player_info", { at = "top", pos = { 0, -36 }, gap = 24, w = 900,
      part("role_head", { name = "head", size = 150, tap = true }),
      column { gap = 8, align = "left",
        text("player_name", "", { w = 520, h = 52, font = "heading", color = "gold", align = "left", shrink = true }),
        row("zhanli_info", { gap = 8, image("icon", "hero_card/icon_pmw", { size = 36 }), text("power", "", { font = "body", color = "gold" }) }),
        row("state", { gap = 8, image("pic", "gang_pvp/red_dot", { size = 28 }), text("Text", "", { font = "small" }) }),
      },
    }),
    row("attack_times", { at = "top", pos = { 0, -220 }, gap = 12,
      text("label", "$gangwar_detail_left", { font = "small", color = "dim" }), text("number", "", { font = "body", color = "gold" }) }),
    text("text1", "", { at = "top", pos = { 0, -280 }, size = { 900, 40 }, font = "small" }),
    text("text", "", { at = "top", pos = { 0, -326 }, size = { 900, 40 }, font = "small" }),
    list("team_info", { horizontal = true, scroll = false, gap = 12, at = "top", pos = { 0, -380 }, w = 900, h = 200,
      part("gang_war_hero", { name = "hero" }) }),
    button("btn_attack", "$gangwar_btn_attack", { at = "bottom", pos = { 0, 24 }, w = 360, h = 96, style = "red" }),
    button("btn_exit", "", { sprite = "btn_close", at = "top_right", pos = { -10, -10 }, size = 72 }),
  }),
}
