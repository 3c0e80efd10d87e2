-- The world boss: the boss in its room over its picture, its stars and health, whether the fights' window is open
-- and the killer of the last boss, the damage lines that drift over it, the damage board with each player's heroes,
-- and the tickets, the grade, the slayers and the attack.
local function label(name, value, options) return text(name, value, { font = "small", color = "white", outline = true }, options or {}) end

local stars = {}
for index = 1, 10 do stars[index] = image("star" .. index, "hero_star_icon/img_star1", { size = 44 }) end

local entry = part("boss_board_entry", { bg = "well", bg_active = false })

return page { title = "$boss_title", close = "btn_exit", atlases = { "boss", "common2", "gang", "hero_star_icon" },
  -- The window takes the height that the page leaves above the tickets and the attack, and its damage board all of it
  -- under the health bar, so that the board reaches down to the buttons at the foot of any screen.
  node("monster_info", { w = 1000, grow = true,
    -- The boss's backdrop covers the window at its own shape, 500 x 590, whatever the screen's height, cut at the
    -- window's edges: stretched to the window, its halo drew as an oval.
    node("backdrop", { fill = true, with = { component "RectMask2D" },
      picture("bg", "bg_12201", { with = { component("AspectRatioFitter", { aspectMode = "EnvelopeParent", aspectRatio = 500 / 590 }) } }),
    }),
    -- The boss's models stand in the room, drawn here.
    picture("raw_img", { at = "top", pos = { 0, -90 }, size = { 760, 620 }, active = false }),
    text("boss_name", "", { at = "top", pos = { 0, -16 }, font = "title", color = "gold", outline = true }),
    row("starbox", { at = "top", pos = { 0, -84 }, gap = 2, stars }),
    button("btn_tips", "?", { at = "top_right", pos = { -16, -16 }, size = 84, style = "blue" }),
    part("danmu", { name = "chat_box", at = "top", pos = { 0, -150 } }),
    node("jisha_player", { at = "top", pos = { 0, -660 }, size = { 940, 50 }, active = false,
      image("img", "plate", { fill = true }), label("Text", "", { fill = { 12, 0 } }) }),
    part("boss_hp_progress", { at = "top", pos = { 0, -720 } }),
    node("jisha_info", { fill = { 20, 790, 20, 10 },
      node("scroll_rect_info", { fill = true, list("content", { dynamic = true, fill = true, gap = 8, entry }) }),
      text("no_info", "", { fill = true, color = "dim", active = false }),
    }),
  }),
  column("bottom", { gap = 16,
    row("number", { gap = 20,
      text("money", "", { font = "body", color = "gold", rich = true }),
      text("times", "", { font = "small", color = "dim", active = false }),
    }),
    row { gap = 24,
      button("btn_toplist", "$boss_grade", { style = "blue", w = 260, with = { plays(clip("grade_pop", { tracks = {
        { path = "", property = "scale", ease = "smooth", keys = { { 0, { 1, 1, 1 } }, { 0.15, { 1.15, 1.15, 1 } }, { 0.4, { 1, 1, 1 } } } } } })) },
        image("icon_quality", "common/icon_quaility2_1", { at = "top_left", pos = { -10, 10 }, size = { 60, 40 }, active = false }),
        node("times", { at = "top", pos = { 0, 44 }, size = { 240, 36 }, active = false, text("Text", "", { fill = true, font = "small", color = "gold", outline = true }) }),
        -- Over the grade's time, since the row stands at the window's foot.
        text("Text_rank_rise", "$boss_rank_rise_hint", { at = "top", pos = { 0, 82 }, size = { 300, 32 }, font = "small", color = "green", outline = true, active = false }),
      }),
      button("btn_killer", "$boss_killers", { style = "purple", w = 240 }),
      button("btn_tiaozhan", "$boss_fight", { w = 320 }),
    },
  }),
}
