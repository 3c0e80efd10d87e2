-- The applications to the player's guild, each accepted or refused, or all refused; above, the grade asked of
-- applicants with its arrows, and the join rule.
local application = image("item", "bg_common11", { w = "wide", h = 170,
  part "gang_head",
  text("player_name", "", { at = "top_left", pos = { 176, -30 }, size = { 320, 48 }, align = "left" }),
  text("player_position", "", { at = "top_left", pos = { 176, -84 }, size = { 300, 40 }, align = "left", font = "small", color = "dim" }),
  picture("level", "icon_class1", { at = "left", pos = { 400, 0 }, size = 100 }),
  button("btn_accept", "$gang_apply_accept", { at = "right", pos = { -24, 36 }, style = "green", w = 190, h = 70, font = "small" }),
  button("btn_refuse", "$gang_apply_refuse", { at = "right", pos = { -24, -40 }, style = "red", w = 190, h = 70, font = "small" }),
})

local level_numbers = {}
for grade = 2, 8 do
  level_numbers[#level_numbers + 1] = text("number" .. grade, tostring(grade), { at = "bottom_right", size = 40, font = "small", outline = true, active = false })
end

return dialog { title = "$gang_apply_title", close = "btn_exit", w = 960, atlases = { "common" },
  node("rank_select", { w = "wide", h = 160,
    text("label", "$gang_apply_grade", { at = "left", size = { 220, 60 }, align = "left", color = "dim" }),
    row("rank_info", { at = "right", gap = 16,
      button("btn_left_arrow", "<", { style = "blue", size = 80 }),
      picture("level", "icon_class1", { size = 110, level_numbers }),
      node("names", { size = { 260, 60 },
        text("name_1st", "", { fill = true, color = "gold" }),
        text("name_2nd", "", { fill = true, color = "gold" }),
        text("name_3rd", "", { fill = true, color = "gold" }),
        text("name", "", { fill = true }),
      }),
      button("btn_right_arrow", ">", { style = "blue", size = 80 }),
    }),
  }),
  row("join_rule", { gap = 30,
    text("label", "$gang_apply_rule", { color = "dim" }),
    tabs("join_select", { w = "fit",
      tab("item1", "$gang_apply_direct", { w = 240 }),
      tab("item2", "$gang_apply_by_approval", { w = 240 }) }),
  }),
  node("board", { w = "wide", h = 860,
    list("content", { view = "scroll_gang_list", fill = true, gap = 8, application }),
    text("no_info", "$gang_apply_no_info", { at = "center", w = 700, color = "dim", active = false }),
  }),
  button("btn_all_reject", "$gang_apply_all_reject", { style = "red" }),
}
