-- The guilds to join: a row for each with its flag, members, prestige, stars, grade and join rule, and the one action
-- that the row offers; below, the search, founding and quick join, or the way back from a search.
local function info(name, label, x, y)
  return row(name, { at = "top_left", pos = { x, y }, gap = 6,
    text("label", label, { font = "small", color = "dim" }), text("Text", "", { w = 120, align = "left", font = "small" }) })
end

local gang_row = node("item", { w = "wide", h = 210, tap = true,
  image("bg", "card", { fill = true, solid = true }),
  image("flag", "common/img_gang_flag1", { at = "left", pos = { 20, 0 }, size = { 120, 144 } }),
  text("player_name", "", { at = "top_left", pos = { 160, -20 }, w = 520, align = "left", color = "gold" }),
  info("info1", "$gang_list_members", 160, -70),
  info("info2", "$gang_list_prestige", 160, -110),
  info("info3", "$gang_list_stars", 440, -70),
  node("info4", { at = "top_left", pos = { 440, -110 }, size = { 300, 40 },
    text("Text", "", { fill = true, align = "left", font = "small", color = "dim" }) }),
  node("info5", { at = "top_left", pos = { 160, -150 }, size = { 560, 40 },
    text("Text", "", { fill = true, align = "left", font = "small", color = "dim" }) }),
  button("btn_check", "$gang_list_check", { at = "top_right", pos = { -20, -20 }, style = "blue", w = 200, h = 76, font = "small" }),
  button("btn_view", "$gang_list_view", { at = "bottom_right", pos = { -20, 20 }, style = "blue", w = 200, h = 76, font = "small", active = false }),
  button("btn_apply", "$gang_list_apply", { at = "bottom_right", pos = { -20, 20 }, w = 200, h = 76, font = "small" }),
  button("btn_add", "$gang_list_add", { at = "bottom_right", pos = { -20, 20 }, style = "green", w = 200, h = 76, font = "small" }),
  button("btn_delete", "$gang_list_delete", { at = "bottom_right", pos = { -20, 20 }, style = "red", w = 200, h = 76, font = "small" }),
})

return page { close = "btn_exit", atlases = { "common" },
  node("titlebox", { w = "wide", h = 90, text("Text", "$gang_list_title", { fill = true, font = "title", color = "gold" }) }),
  node("board", { w = "wide", grow = true,
    list("content", { view = "scroll_gang_list", dynamic = true, fill = true, gap = 10, gang_row }),
    text("no_info", "$gang_list_no_info", { at = "center", w = 800, color = "dim", active = false }),
  }),
  node("bottom", { w = "wide", h = 130,
    row("btn_box", { at = "center", gap = 20,
      button("btn_search", "$gang_list_search", { style = "blue" }),
      button("btn_create", "$gang_list_create", { style = "green" }),
      button("btn_quick_join", "$gang_list_quick_join"),
      button("btn_return", "$gang_list_return", { style = "blue", active = false }),
    }),
  }),
}
