-- The old guild boss's page of the guild window, part("gang_boss_page", { name = "gang_boss", fill = true }): its
-- monsters in the room with their buttons, stars, health and state, the countdown, the first rows of the ranking, and
-- the details, the next star, the help and the challenge with the challenges left.
local o, placement = options_with_placement(..., "name")

local function label(name, value, options) return text(name, value, { font = "small", color = "white", outline = true }, options or {}) end

local stars = {}
for index = 1, 5 do stars[index] = image("star" .. index, "hero_star_icon/img_star1", { size = 48 }) end

local function marker(name, caption, color)
  return node(name, { at = "center", size = { 420, 110 }, active = false, rotation = 12,
    image("bg", "plate", { fill = true, color = color }), text("Text", caption, { fill = true, font = "heading", outline = true }) })
end

local function pick(name, options)
  return node(name, { size = { 220, 420 }, tap = true, image("hit", "white", { fill = true, color = "#ffffff00", solid = true }) }, options or {})
end

local entry = item { size = { 940, 70 }, bg = "well",
  row { fill = { 20, 0 }, gap = 10,
    text("Text1", "", { w = 80 }), text("Text2", "", { w = 360, align = "left", shrink = true }),
    text("Text3", "", { w = 220, font = "small" }), text("Text4", "", { w = 200, color = "gold" }),
  },
}

return node(o.name or "gang_boss", placement, {
  node("monster_info", { at = "top", size = { 1000, 900 },
    image("bg", "card", { fill = true }),
    picture("raw_img", { at = "top", pos = { 0, -80 }, size = { 900, 520 }, active = false }),
    row("starbox", { at = "top", pos = { 0, -20 }, gap = 4, stars }),
    node("monsterbtns", { at = "top", pos = { 0, -80 }, size = { 900, 520 },
      pick("one", { at = "center", active = false }),
      row("two", { fill = true, gap = 80, active = false, pick("1"), pick("2") }),
      row("three", { fill = true, gap = 40, active = false, pick("1"), pick("2"), pick("3") }),
    }),
    marker("state_kill", "$gangboss_state_kill", "#7a2020"),
    marker("state_isfirst", "$gangboss_state_isfirst", "#2a4f7a"),
    marker("state_time_up", "$gangboss_state_time_up", "#555555"),
    part("boss_hp_progress", { at = "bottom", pos = { 0, 190 }, size = { 860, 56 }, icon = { size = 76, x = -28 } }),
    node("times_info", { at = "bottom", pos = { 0, 125 }, size = { 900, 50 }, label("Text", "", { fill = true }) }),
    row { at = "bottom", pos = { 0, 16 }, gap = 20,
      button("btn_more", "$gangboss_more", { style = "blue", w = 240, font = "small" }),
      button("btn_edit", "$gangboss_edit", { style = "purple", w = 240, font = "small" }),
      button("btn_tips", "?", { style = "blue", size = 76 }),
    },
  }),
  -- As wide as the room above it, so that its rows fill it on a wide screen too.
  node("toplist_info", { rect = { anchor_min = { 0.5, 0 }, anchor_max = { 0.5, 1 }, offset_min = { -500, 170 }, offset_max = { 500, -915 } }, tap = true,
    image("bg", "plate", { fill = true, solid = true }),
    text("title", "$gangboss_toplist_title", { at = "top", size = { 900, 50 }, color = "gold" }),
    list("info_list", { fill = { 10, 60, 10, 10 }, scroll = false, gap = 6, entry }),
    text("first_word", "", { fill = { 20, 60, 20, 10 }, color = "dim", wrap = true, active = false }),
  }),
  node("bottom", { at = "bottom", size = { 1000, 160 },
    button("btn_tiaozhan", "", { at = "center", w = 460, h = 130,
      node("ticket", { at = "bottom", pos = { 0, -44 }, size = { 400, 40 }, text("money", "", { fill = true, font = "small", color = "gold", rich = true }) }),
    }),
  }),
})
