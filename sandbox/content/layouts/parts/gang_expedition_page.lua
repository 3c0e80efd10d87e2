-- The expeditions' page of the guild window: part("gang_expedition_page", { name = "gang_expedition", fill = true }).
-- The islands
-- scroll across, each with its task's reward and time, its state and its lock; the teams stand below, each with its
-- head, its lock and the points it waits for; the lent heroes' button opens their window.
local o, placement = options_with_placement(..., "name")

local function label(name, value, options) return text(name, value, { font = "small", outline = true }, options or {}) end

local island = node("island_item", { size = { 320, 520 }, tap = true,
  image("bg", "card", { fill = true }),
  label("text_stage", "", { at = "top_left", pos = { 16, -12 }, size = { 80, 44 }, color = "gold" }),
  text("title", "", { at = "top", pos = { 0, -60 }, size = { 290, 56 }, font = "body", color = "gold", shrink = true }),
  part("item_box", { name = "itembox", at = "center", pos = { 0, 30 } }),
  text("time_text", "", { at = "bottom", pos = { 0, 130 }, size = { 300, 70 }, font = "small", wrap = true }),
  image("state_tansuo", "gang_expedition/pic_expedition", { at = "top_right", pos = { -12, -12 }, size = { 96, 48 }, active = false }),
  image("state_clear", "check", { at = "top_right", pos = { -12, -12 }, size = 48, active = false }),
  button("btn_tansuo", "$island_explore", { at = "bottom", pos = { 0, 20 }, w = 240, active = false }),
  button("btn_reward", "$island_result", { at = "bottom", pos = { 0, 20 }, w = 240, style = "green", active = false }),
  node("lock", { fill = true, active = false,
    image("bg", "white", { fill = true, color = "#000000a0" }),
    image("icon", "gang_expedition/pic_lock", { at = "center", pos = { 0, 60 }, size = { 80, 96 } }),
    text("Text", "", { at = "center", pos = { 0, -70 }, size = { 290, 120 }, font = "small", wrap = true }),
  }),
  image("red_dot", "round", { at = "top_right", size = 32, color = "red", active = false }),
})

local team = node("team_item", { size = { 180, 220 }, tap = true,
  image("bg", "well", { fill = true }),
  picture("icon", { at = "center", pos = { 0, 10 }, size = 150 }),
  image("add_pic", "gang_expedition/pic_add", { at = "center", pos = { 0, 10 }, size = 150, active = false }),
  image("pic_expedition", "gang_expedition/pic_expedition", { at = "top", pos = { 0, -6 }, size = { 96, 48 }, active = false }),
  image("yueka_pic", "gang_expedition/pic_yueka", { at = "top", pos = { 0, -6 }, size = { 96, 48 }, active = false }),
  image("lock_pic", "gang_expedition/pic_lock", { at = "center", pos = { 0, 10 }, size = { 80, 96 }, active = false }),
  node("progress_bar", { at = "bottom", pos = { 0, 10 }, size = { 160, 36 }, active = false,
    image("track", "bar_track", { fill = true }),
    image("slider", "bar_green", { fill = 4, with = { component("ClipSlider", { left = 0, right = 1 }) } }),
    label("number", "", { fill = true }),
  }),
  image("red_dot", "round", { at = "top_right", size = 32, color = "red", active = false }),
})

return node(o.name or "gang_expedition", placement, { atlases = { "gang_expedition" },
  column { at = "top", gap = 24,
    node("scroll_island", { size = { 1040, 560 }, with = { component "EmptyImage", component "RectMask2D",
      component("ScrollRect", { content = "./island_list", horizontal = true, vertical = false }) },
      list("island_list", { horizontal = true, scroll = false, gap = 20, at = "left", h = 540, island }) }),
    text("team_title", "$island_teams", { size = { 1000, 50 }, font = "body", color = "gold", align = "left" }),
    node("team_info", { size = { 1040, 240 }, with = { plays(part "team_shake") },
      list("team_list", { horizontal = true, scroll = false, gap = 16, at = "center", h = 230, team }) }),
  },
  -- Below the teams, a child of the page itself, as the guides' "bottom/btn_zhuzhan" names it.
  node("bottom", { at = "top", pos = { 0, -922 }, size = { 1040, 110 },
    button("btn_zhuzhan", "$island_lent_heroes", { at = "center", w = 360, style = "blue",
      image("red_dot", "round", { at = "top_right", size = 32, color = "red", active = false }) }),
  }),
})
