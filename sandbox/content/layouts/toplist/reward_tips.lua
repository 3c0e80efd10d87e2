-- A leaderboard's threshold rewards: a row for each, with its reward, the first player who reached it and its mark
-- once claimed; claiming them all takes the plus month card.
local reward_row = node("item", { w = "wide", h = 180, tap = true,
  image("bg", "card", { fill = true, solid = true }),
  part("item_box", { name = "itembox", at = "left", pos = { 20, 0 }, tap = false }),
  text("Text", "", { at = "left", pos = { 190, 0 }, w = 380, align = "left" }),
  node("head_box", { at = "right", pos = { -190, 10 }, size = 110,
    image("ring", "cell", { fill = true }), picture("img", "head_11101", { fill = 10 }) }),
  image("icon_unkown", "toplist/icon_unkown", { at = "right", pos = { -190, 10 }, size = 110 }),
  text("player_name", "", { at = "right", pos = { -20, -60 }, w = 280, font = "small", color = "dim" }),
  image("got", "toplist/icon_got", { at = "right", pos = { -30, 30 }, size = 80, active = false }),
})

return dialog { close = "btn_exit", w = 1000, atlases = { "toplist" },
  node("titlebox", { w = "wide", h = 80, text("Text", "", { fill = true, font = "heading", color = "gold" }) }),
  list("content", { view = "scroll_rect_info", h = 1000, gap = 10, reward_row }),
  row("bottom", { gap = 20, active = false, button("btn_all_get", "$toplist_all_get", { style = "green" }) }),
}
