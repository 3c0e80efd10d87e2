-- The leaderboards: a tab for each board open to the player, the ranked players or guilds of the one shown, the
-- player's own place, and the rewards of the board.
local tab = node("sort_item", { size = { 140, 110 },
  image("icon", "toplist/tap_toplist2", { fill = true }),
  image("icon2", "toplist/tap_toplist2b", { at = "top_right", size = 44, pos = { 6, 6 } }),
})

local function arrow(name, sprite, colour)
  return row(name, { at = "left", pos = { 116, -36 }, gap = 2, active = false,
    image("arrow", sprite, { size = 28 }), text("Text", "", { font = "small", color = colour }) })
end

local board_row = node("item", { w = "wide", h = 150, tap = true,
  image("bg", "toplist/bg_common10", { fill = true, solid = true }),
  image("rank_icon", "toplist/icon_1st", { at = "left", pos = { 20, 0 }, size = 96, active = false }),
  text("rank_number", "", { at = "left", pos = { 20, 0 }, size = { 96, 96 }, font = "heading", color = "gold" }),
  arrow("rank_up", "toplist/icon_up", "green"),
  arrow("rank_down", "toplist/icon_down", "red"),
  node("member", { at = "left", pos = { 170, 0 }, size = { 560, 140 },
    part("role_head", { name = "head", size = 116, at = "left" }),
    text("player_name", "", { at = "top_left", pos = { 136, -22 }, w = 420, align = "left", color = "gold" }),
    text("gang_name", "", { at = "bottom_left", pos = { 136, 22 }, w = 420, align = "left", font = "small", color = "dim" }),
  }),
  node("gang_info", { at = "left", pos = { 170, 0 }, size = { 820, 140 }, active = false,
    image("icon_gang", "img_gang_flag1", { at = "left", size = { 100, 120 } }),
    text("player_name", "", { at = "top_left", pos = { 120, -16 }, w = 440, align = "left", color = "gold" }),
    text("gang_name", "", { at = "left", pos = { 120, 0 }, w = 440, align = "left", font = "small" }),
    text("points", "", { at = "bottom_left", pos = { 120, 16 }, w = 440, align = "left", font = "small", color = "dim" }),
    button("btn_check", "$toplist_check", { at = "right", pos = { -10, 0 }, style = "blue", w = 200, h = 90, font = "small" }),
  }),
  row("info_type1", { at = "right", pos = { -30, 0 }, gap = 8, active = false,
    image("icon", "common/icon_element1", { size = 56 }), text("Text", "", { w = 180, align = "left" }) }),
  column("info_type2", { at = "right", pos = { -30, 0 }, gap = 4, active = false,
    text("Text1", "", { w = 240, font = "small", color = "dim" }), text("Text2", "", { w = 240, rich = true }) }),
  row("info_type3", { at = "right", pos = { -30, 0 }, gap = 8, active = false,
    picture("level", "icon_class1", { size = 80 }), text("Text2", "", { w = 180, align = "left", rich = true }) }),
})

return page { close = "btn_exit", atlases = { "toplist" },
  -- Until the first board comes, whose kind then names the window.
  node("titlebox", { w = "wide", h = 90, text("name", "$toplist_title", { fill = true, font = "title", color = "gold" }) }),
  list("tap_bar", { horizontal = true, select = true, h = 150, gap = 10, tab }),
  node("board", { w = "wide", grow = true,
    list("content", { dynamic = true, fill = true, gap = 10, board_row }),
    text("no_info", "$toplist_no_info", { at = "center", w = 800, color = "dim", active = false }),
  }),
  node("my_info", { w = "wide", h = 150,
    image("bg", "well", { fill = true }),
    text("text", "", { at = "left", pos = { 30, 0 }, w = 640, align = "left", rich = true }),
    row("yuansu", { at = "right", pos = { -260, 0 }, gap = 8, active = false,
      image("icon", "common/icon_element1", { size = 56 }), text("Text", "", { w = 160, align = "left" }) }),
  }),
  button("btn_reward_detail", "$toplist_reward_btn", { style = "green" }),
}
