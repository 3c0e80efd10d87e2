-- A won stage's rewards, revealed one by one, four to a row; the achievement; and the ways to fight again or leave.
-- The bonus badge lies between the item and the store gauge, covering neither.
local entry = node("entry", { size = { 180, 240 },
  part("item_box", { name = "itembox3x", at = "top" }),
  node("bottombox", { at = "bottom", size = { 170, 30 }, node("bottom2", { fill = true, active = false,
    node("expbox", { fill = true, image("slider", "bar_track", { fill = true }), text("percent", { fill = true, font = 20 }) }) }) }),
  image("reward", "plate", { at = "bottom", pos = { 0, 38 }, size = { 120, 42 }, active = false,
    with = { plays(clip("addition_show", { tracks = { { path = "", property = "scale.x", keys = { { 0, 1.6 }, { 0.25, 1 } } },
      { path = "", property = "scale.y", keys = { { 0, 1.6 }, { 0.25, 1 } } } } })) },
    text("Text", { fill = true, font = 26, color = "gold" }) }),
})

-- The title stands clear of the list's reveals: a revealed reward's effect, about an item whose middle lies 88 units
-- under the list's top, stays within 124 units above it.
local GAP, REVEAL_ABOVE_THE_LIST = 26, 124

return screen { atlases = { "tollgate" },
  image("bg", "white", { fill = true, color = "shade" }),
  image("wenli", "glow", { at = "top", pos = { 0, -260 }, size = { 1200, 600 }, color = "#ffd76e40" }),
  column { at = "center", gap = GAP,
    node("title_info", { size = { 860, 180 }, image("title", "ribbon", { fill = true, text("Text", "$tollgate_rewardpass_banner", { fill = { 0, 0, 0, 30 }, font = 80, color = "gold", outline = true }) }) }),
    row("text_info", { text("Text", { font = "heading", color = "gold" }) }),
    space { h = REVEAL_ABOVE_THE_LIST - GAP },
    column("content", { w = 860, gap = 12,
      text("result", "", { active = false }),
      list("list", { columns = 4, cell = { 180, 240 }, h = 500, entry }),
    }),
    text("desc", "", { active = false }),
    row("chengjiu_info", { w = 860, bg = "well", pad = { 24, 12 }, gap = 16, active = false, with = { plays(clip("chengjiu_show", { tracks = {
        { path = "", component = "CanvasGroup", property = "alpha", keys = { { 0, 0 }, { 0.3, 1 } } } } })), component "CanvasGroup" },
      image("left_img", "check", { size = 56 }),
      text("chengjiu_desc", { font = "small", w = 500, align = "left", shrink = true }),
      picture("reward", { size = 72, tap = true }),
      text("number", { font = "small" }),
      image("icon_get", "tollgate/pic_chengjiu_get", { size = 64 }),
    }),
    row("btn_list", { gap = 40,
      button("btn_retry", "$tollgate_retry", { style = "blue", w = 300, active = false }),
      button("btn_next", "$tollgate_again", { style = "blue", w = 300 }),
      button("btn_leave", "$tollgate_pass_leave", { w = 300 }),
    }),
  },
}
