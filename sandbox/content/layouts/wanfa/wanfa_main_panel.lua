-- The game-mode hub: the money bar, the strip of tips and a card for each mode, whose picture names it. The code
-- shows on a card the parts that its mode's state needs.
local function label(name, value, options) return text(name, value, { font = "small", color = "white", outline = true }, options) end

-- Right of the boss's head, under its health: the card's countdown runs along the card's foot, under both. The code
-- shows the stars that the boss has, the ten-star mark first and the single stars after it; none until a boss came.
local stars = { at = "left", pos = { 190, -30 }, h = 40, gap = 2, label("star10x", "★×10", { w = 84, color = "gold", active = false }) }
for index = 1, 10 do stars[#stars + 1] = label("icon" .. index, "★", { w = 26, color = "gold", active = false }) end

local function health()
  return node("progress_bar", { at = "left", pos = { 190, 36 }, size = { 320, 36 },
    image("track", "bar_track", { fill = true }),
    image("slider", "bar_red", { fill = 5, fields = { type = "Filled", fillMethod = "Horizontal", fillAmount = 0 } }),
    label("percent", "", { fill = true, font = 22 }),
    image("icon_element", "icon_element1", { at = "left", pos = { -20, 0 }, size = 44 }),
  })
end

local function slot(index)
  return node("eventitem" .. index, { size = 110, part("event_badge", { name = "eventitem", at = "center", scale = 0.68, tap = false }),
    image("empty", "well", { fill = true }) })
end

local card = node("wanfa_item", { size = { 1000, 312 }, tap = true,
  picture("bg", { fill = true }),
  column("info", { at = "left", pos = { 48, -20 }, w = 560, gap = 6,
    label("Text1", "", { w = 560, align = "left" }),
    label("Text2", "", { w = 560, align = "left" }),
    label("no_info", "$wanfa_more_info", { w = 560, align = "left", color = "dim" }),
  }),
  label("text_stage_open", "", { at = "bottom", pos = { 0, 20 } }),
  image("arena_reward", "btn_help", { at = "top_left", pos = { 24, -24 }, size = 72, tap = true }),
  node("times", { at = "bottom_left", pos = { 36, 22 }, size = { 540, 48 }, label("Text", "", { fill = true, align = "left", shrink = true }) }),
  node("arena_info", { at = "left", pos = { 48, 10 }, size = { 520, 150 },
    picture("level", { at = "left", size = 120 }),
    label("arena_title", "", { at = "top_left", pos = { 140, -10 }, w = 360, align = "left", color = "gold" }),
    node("bar", { at = "bottom_left", pos = { 140, 16 }, size = { 360, 40 },
      image("track", "bar_track", { fill = true }),
      image("slider", "bar_gold", { fill = 5, fields = { type = "Filled", fillMethod = "Horizontal", fillAmount = 0 } }),
      label("percent", "", { fill = true, font = 22, rich = true }),
    }),
  }),
  image("reddot", "flag_red_dot", { at = "top_right", pos = { -12, -12 }, size = 64, label("text", "", { fill = true }) }),
  image("reddot2", "flag_red_dot2", { at = "top_right", pos = { -84, -12 }, size = 48 }),
  -- The world boss's head first, so that the guild boss's, in the same place, draws over it. The frames of both are
  -- hidden until a card's code shows its own.
  node("boss_info", { at = "left", pos = { 40, 0 }, size = { 520, 280 },
    node("boss", { at = "left", size = 150, image("boss_head", "cell", { fill = true, active = false }), picture("raw_head", { fill = true }) }),
    image("boss_head", "cell", { at = "left", size = 150, active = false }),
    picture("raw_head", { at = "left", size = 150, active = false }),
    picture("raw_head2", { at = "left", size = 150, active = false }),
    health(),
    row("star_group", stars),
  }),
  picture("img_wanfa_event", "img_wanfa_event", { at = "left", pos = { 40, 0 }, size = 200, active = false }),
  node("event_info", { at = "bottom_left", pos = { 40, 80 }, size = { 380, 120 },
    row("eventlist", { gap = 14, fill = true, slot(1), slot(2), slot(3) }),
  }),
  node("championships_info", { at = "left", pos = { 48, 0 }, size = { 520, 160 },
    picture("icon", "img_wanfa_championship", { at = "left", size = 110 }),
    label("Text1", "", { at = "top_left", pos = { 130, -20 }, w = 380, align = "left", rich = true }),
    label("Text2", "", { at = "bottom_left", pos = { 130, 20 }, w = 380, align = "left", rich = true }),
  }),
})

local tip = node("tip", { size = { 940, 80 },
  node("text_scroll", { fill = { 30, 10 }, with = { component "EmptyImage", component "RectMask2D" },
    text("Text", "", { at = "left", pivot = { 0, 0.5 }, font = "small", color = "gold" }),
  }),
})

return screen { atlases = { "gang" },
  image("bg", "page", { fill = true }),
  image("title", "header", { at = "top", w = "wide", label("title", "$wanfa_title", { fill = { 170, 10, 170, 36 }, font = "title" }) }),
  button("btn_exit", { sprite = "btn_back", at = "top_left", pos = { 24, -16 } }),
  -- The energy's countdown hangs under the bar, above the tips.
  part("money_bar", { at = "top", pos = { 0, -190 } }),
  node("tips_info", { at = "top", pos = { 0, -316 }, size = { 940, 80 },
    with = { component "EmptyImage", component "RectMask2D",
      component("ScrollRect", { content = "./content", horizontal = true, vertical = false, itemSnapType = "Center" }) },
    image("bg", "well", { fill = true }),
    -- As wide as its tips, so that the strip can scroll from one to the next.
    list("content", { horizontal = true, scroll = false, gap = 0, at = "left", w = "fit", h = 80, tip }),
  }),
  -- Down to the screen's bottom, however tall the screen.
  node("scroll_rect_info", { fill = { 20, 416, 20, 0 },
    with = { component "EmptyImage", component "RectMask2D", component("ScrollRect", { content = "./list", horizontal = false, vertical = true }) },
    list("list", { scroll = false, gap = 24, at = "top", card }),
  }),
}
