-- The war's record: the fight log, a row a fight (the two fighters, the score won, the kill's order and a replay) with
-- a line for each guild wiped out, and the members' ranking by score, own members in blue.
local head = function(name) return part("role_head", { name = name, size = 84 }) end

local fight_row = image("fight", "gang_pvp/bg_list1", { size = { 900, 150 },
  node("info1", { at = "top", size = { 900, 110 },
    row("left_info", { at = "left", pos = { 16, 0 }, gap = 10,
      head("rolehead"),
      text("text1", "", { w = 220, h = 40, font = "small", align = "left", rich = true, shrink = true }),
      node("skill_info", { size = { 10, 10 }, active = false }),
    }),
    image("point", "gang_pvp/record_player", { at = "center", size = { 110, 56 },
      text("number", "", { fill = true, font = "small", outline = true }) }),
    row("right_info", { at = "right", pos = { -16, 0 }, gap = 10,
      text("text2", "", { w = 150, h = 40, font = "small", align = "right", rich = true, shrink = true }),
      head("rolehead"),
      button("btn_wathc_game", "$gangwar_record_watch", { style = "blue", w = 120, h = 56, font = 22, active = false }),
    }),
    text("Text", "", { fill = true, font = "small", rich = true, active = false }),
  }),
  node("info2", { at = "bottom", size = { 900, 40 }, active = false,
    node("item", { fill = true, text("Text", "", { fill = true, font = 22, color = "gold" }) }) }),
})

local member_row = image("member_row", "gang_pvp/bg_gang_pvp_toplist1", { size = { 900, 120 },
  text("rank_number", "", { at = "left", pos = { 20, 0 }, size = { 80, 60 }, font = "heading", color = "gold" }),
  node("member", { at = "left", pos = { 110, 0 }, size = 100, part("role_head", { name = "head", size = 96, at = "center" }) }),
  text("player_name", "", { at = "left", pos = { 230, 18 }, size = { 360, 44 }, font = "body", align = "left", shrink = true }),
  text("gang_name", "", { at = "left", pos = { 230, -24 }, size = { 360, 36 }, font = "small", color = "dim", align = "left" }),
  node("info_type1", { at = "right", pos = { -24, 0 }, size = { 200, 60 },
    text("Text", "", { fill = true, font = "heading", color = "gold", align = "right" }) }),
})

return dialog { title = "$gangwar_record_title", close = "btn_exit", w = 980, atlases = { "gang_pvp" },
  tabs("tap_group", { tab("record", "$gangwar_record_tab_record", { w = 300 }), tab("toplist", "$gangwar_record_tab_toplist", { w = 300 }) }),
  node("viewstack", { size = { 940, 1100 },
    node("record", { fill = true, list("content", { fill = true, gap = 6, dynamic = true, fight_row }) }),
    node("toplist", { fill = true, active = false, list("content", { fill = true, gap = 6, dynamic = true, member_row }) }),
  }),
  button("btn_ok", "$btn_ok", { w = 320 }),
}
