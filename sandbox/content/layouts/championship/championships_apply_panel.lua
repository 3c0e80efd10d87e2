-- The season's sign-up: the countdown to the start and the season's day, its three rules, the defence once signed up,
-- and the sign-up, which opens the defence's editor.
local colour = node("colour", { size = 64, image("icon", "common/icon_element1", { fill = true }) })

local function rule(icon, text_name, extra)
  return row { gap = 16, w = 900, icon, text(text_name, "", { font = "body", wrap = true, w = 760, align = "left" }), extra }
end

return screen {
  image("bg", "page", { fill = true }),
  image("title", "header", { at = "top", w = "wide", text("title", "$championship_title", { fill = { 170, 10, 170, 36 }, font = "title" }) }),
  button("btn_exit", { sprite = "btn_back", at = "top_left", pos = { 24, -16 } }),
  part("money_bar", { at = "top", pos = { 0, -190 } }),
  -- Between the money bar, which takes two rows on a narrow screen, and the buttons, on every screen: the rules' card
  -- takes all the room, with the countdown and the day at its top and the defence at its foot once signed up, and
  -- spreads the rules over what they leave.
  column("info", { fill = { 60, 400, 60, 210 }, gap = 18, pad = { 30, 36 }, bg = "well",
    node("times", { size = { 900, 56 }, text("Text", "", { fill = true, font = "heading", color = "gold" }) }),
    node("date_info", { size = { 900, 48 }, text("Text", "$championship_enter_day_none", { fill = true, font = "body" }) }),
    space(),
    rule(image("icon", "championships/pic_rule_1", { size = 96 }), "Text1"),
    space(),
    rule(image("icon_pz", "common/icon_quaility2_1", { size = { 72, 48 } }), "Text2"),
    space(),
    column { gap = 8, w = 900,
      list("arrtir_info", { horizontal = true, scroll = false, gap = 12, w = "fit", h = 64, colour }),
      text("Text3", "", { font = "body", wrap = true, w = 900, align = "left" }),
    },
    space(),
    column("zhenrong_info", { gap = 10, w = 900,
      row { gap = 20, text("title", "$championship_defence_team", { font = "heading", color = "gold" }), button("btn_edit", "$championship_edit", { style = "blue", w = 220 }) },
      list("teamlist", { horizontal = true, scroll = false, gap = 12, w = "fit", h = 180, part("championship_hero", { name = "hero" }) }),
    }),
  }),
  node("bg_bottom", { at = "bottom", w = "wide", h = 200,
    row("btn_group", { at = "center", gap = 40,
      button("btn_tips", "$championship_rules", { style = "blue", w = 220 }),
      button("btn_confirm", "$championship_baoming_btn", { w = 340 }),
      button("btn_reward", "$championship_rewards", { style = "blue", w = 220 }),
    }),
  }),
}
