-- The new guild boss's page of the guild window, part("gang_boss2_page", { name = "gang_boss2", fill = true }): the
-- boss drawn or, when rare, in the room, its name, stars, health, period and state, the drifting reports, the damage
-- ranking with each member's head and heroes, and the advice, the ranking, the boxes and the challenge with the
-- attempts left.
local o, placement = options_with_placement(..., "name")

local function label(name, value, options) return text(name, value, { font = "small", color = "white", outline = true }, options or {}) end

local stars = { image("star10x", "hero_star_icon/img_star1", { size = 52, color = "#ff9f43", active = false, label("x", "x10", { at = "bottom_right", size = { 50, 26 } }) }) }
for index = 1, 10 do stars[#stars + 1] = image("star" .. index, "hero_star_icon/img_star1", { size = 40, active = false }) end

local function marker(name, caption, color)
  return node(name, { at = "center", size = { 420, 110 }, active = false, rotation = 12,
    image("bg", "plate", { fill = true, color = color }), text("Text", caption, { fill = true, font = "heading", outline = true }) })
end

local hero = image("hero", "common2/hero_head1", { size = 72, solid = true, tap = true,
  picture("icon", "head_10101", { fill = 8 }),
  image("icon_pz", "common/icon_quaility2_1", { at = "top_left", size = { 32, 22 }, active = false }),
  label("level", "", { at = "bottom", size = { 70, 22 } }),
  part("tupo_level_box", { at = "bottom", pos = { 0, -22 }, scale = 0.42 }),
})

local entry = item { size = { 940, 130 }, tap = true,
  image("bg", "well", { fill = true, active = false }),
  node("ranking_info", { size = 70, image("img", "round", { fill = true, color = "#3a2a55" }), text("Text", "", { fill = true, color = "gold" }) }),
  part("role_head", { name = "player_head", size = 100 }),
  -- Three lines within the row's height.
  column { gap = 0, w = 280,
    text("player_name", "", { w = 280, h = 44, align = "left", color = "gold", shrink = true }),
    text("Text1", "", { w = 280, h = 38, align = "left", font = "small", shrink = true }),
    text("Text2", "", { w = 280, h = 38, align = "left", font = "small", color = "dim", shrink = true }),
  },
  list("hero_list", { horizontal = true, scroll = false, gap = 4, w = 380, h = 100, hero }),
}

return node(o.name or "gang_boss2", placement, {
  node("monster_info", { at = "top", size = { 1000, 760 },
    -- The backdrop covers the window at its own shape, 500 x 430, cut at the window's edges: stretched to the window,
    -- its halo drew as an oval.
    node("backdrop", { fill = true, with = { component "RectMask2D" },
      picture("bg", "bg_21000", { with = { component("AspectRatioFitter", { aspectMode = "EnvelopeParent", aspectRatio = 500 / 430 }) } }),
    }),
    picture("img", "draw_12101", { at = "top", pos = { 0, -110 }, size = { 460, 460 } }),
    picture("raw_img", { at = "top", pos = { 0, -90 }, size = { 900, 480 }, active = false }),
    text("boss_name", "", { at = "top", pos = { 0, -12 }, size = { 700, 50 }, font = "heading", color = "gold", outline = true, rich = true }),
    row("starbox", { at = "top", pos = { 0, -64 }, gap = 2, stars }),
    button("btn_rare", "", { at = "top_left", pos = { 20, -20 }, size = 110, style = "purple", active = false, picture("icon", { fill = 14 }) }),
    part("danmu", { name = "chat_box", at = "top", pos = { 0, -140 } }),
    marker("state_kill", "$gangboss_state_kill", "#7a2020"),
    marker("state_isfirst", "$gangboss_state_isfirst", "#2a4f7a"),
    marker("state_time_up", "$gangboss_state_time_up", "#555555"),
    part("boss_hp_progress", { at = "bottom", pos = { 0, 90 }, size = { 860, 56 }, icon = { size = 76, x = -28 } }),
    node("jisha_player", { at = "bottom", pos = { 0, 20 }, size = { 900, 50 }, label("Text", "", { fill = true }) }),
  }),
  node("monsterbtns", { at = "top", pos = { 0, -110 }, size = { 460, 460 },
    node("one", { fill = true, tap = true, image("hit", "white", { fill = true, color = "#ffffff00", solid = true }) }),
    node("two", { fill = true, active = false }),
    node("three", { fill = true, active = false }),
  }),
  row { at = "top", pos = { 0, -775 }, gap = 20,
    button("btn_tips", "$gangboss_new_tips", { style = "blue", w = 220, font = "small" }),
    button("btn_toplist", "$gangboss_new_toplist", { style = "blue", w = 220, font = "small" }),
    button("btn_reward", "$gangboss_new_reward", { style = "purple", w = 220, font = "small" }),
  },
  -- As wide as the boss above it, so that its rows fill it on a wide screen too.
  node("toplist_info", { rect = { anchor_min = { 0.5, 0 }, anchor_max = { 0.5, 1 }, offset_min = { -500, 185 }, offset_max = { 500, -870 } },
    image("bg", "plate", { fill = true }),
    node("scroll_rect_info", { fill = 10, list("content", { dynamic = true, fill = true, gap = 8, entry }) }),
    text("no_info", "", { fill = true, color = "dim", active = false }),
  }),
  node("bottom", { at = "bottom", size = { 1000, 180 },
    button("btn_tiaozhan", "", { at = "center", w = 460, h = 120 }),
    node("ticket", { at = "bottom", pos = { 0, 4 }, size = { 600, 44 },
      row { fill = true, gap = 20,
        text("money", "", { w = 200, font = "small", color = "gold" }),
        text("times", "", { w = 200, font = "small", color = "dim", active = false }),
      },
    }),
  }),
})
