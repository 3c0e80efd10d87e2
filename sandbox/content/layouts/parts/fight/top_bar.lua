-- The counters and switches along the top of the screen, and the stage's information under them.
local FLASH = clip("fight_time_number", { tracks = {
  { path = "", component = "Text", property = "color", keys = { { 0, { 1, 1, 1, 1 } }, { 0.25, { 1, 0.3, 0.25, 1 } }, { 0.5, { 1, 1, 1, 1 } } } },
} })
local PULSE = clip("info_scale_anim", { tracks = {
  { path = "", property = "scale", ease = "smooth", keys = { { 0, { 1, 1, 1 } }, { 0.1, { 1.3, 1.3, 1 } }, { 0.25, { 1, 1, 1 } } } },
} })

local function unfold(name, from, to)
  return clip(name, { tracks = { { path = "", property = "scale", ease = "smooth", keys = { { 0, { from, from, 1 } }, { 0.15, { to, to, 1 } } } } } })
end

local function label(name, value, options) return text(name, value, { font = "small", color = "white", outline = true }, options or {}) end

local function counter(name, icon, width, motion)
  return image(name, "plate", { size = { width, 72 }, active = false,
    image("sign", "a_fight/" .. icon, { at = "left", pos = { 18, 0 }, size = 42 }),
    label("number", "", { fill = { 62, 0, 16, 0 }, font = 32, with = { motion and plays(motion) } }),
  })
end

local function switch(name, face)
  return image(name, "a_fight/hud_off", { solid = true, with = { component("Toggle", { graphic = "./mark", transition = "None" }) },
    image("mark", "a_fight/hud_on"), face })
end

-- Under the sign, inside the ring.
local function speed_mark(name, value) return label(name, value, { pos = { 0, -22 }, font = 22, color = "gold", active = false }) end

return {
  row("counters", { at = "top_left", pos = { 16, -16 }, gap = 12,
    button("btn_exit", { sprite = "a_fight/hud_pause" }),
    counter("monster_info", "hud_waves", 256),
    counter("turn_info", "hud_rounds", 290),
    counter("time_info", "hud_clock", 210, FLASH),
  }),
  row("icon_arrtri_tips2", { at = "top_right", pos = { -16, -16 }, gap = 12,
    button("btn_view_drop", { sprite = "a_fight/hud_loot", active = false,
      image("number_info", "flag_red_dot", { at = "top_right", pos = { 6, 6 } }), label("Text", "0", { at = "top_right", pos = { 6, 6 }, size = 44 }) }),
    switch("toggle_auto", label("Text", "$fight_auto", { font = 24 })),
    switch("toggle_speed_up", { image("sign", "a_fight/hud_forward", { pos = { 0, 10 }, size = 72 }), speed_mark("x2", "×2"), speed_mark("x3", "×3") }),
  }),
  node("upleft_info", { at = "top_left", pivot = "center", pos = { 96, -180 }, size = { 160, 106 },
    button("arrtri_tips", { sprite = "a_fight/hud_chart", fill = true }) }),
  node("scene_env", { at = "top_left", pos = { 16, -250 }, size = 96, active = false,
    button("env_btn", { sprite = "a_fight/env_1" }),
    column("env_tips_bg", { at = "top_left", pos = { 108, 0 }, w = 640, bg = "plate", pad = 30, gap = 8, active = false,
      with = { plays(unfold("env_tips_show", 0, 1), unfold("env_tips_hide", 1, 0)) },
      text("title", { color = "gold", align = "left" }), text("env_tips", { font = 32, align = "left" }) }),
  }),
  button("btn_chengjiu", { sprite = "a_fight/hud_goal", at = "top_right", pos = { -16, -250 }, active = false }),
  column("chengjiu_info", { at = "top_right", pos = { -124, -250 }, w = 560, bg = "plate", pad = 28, active = false, text("chengjiu_desc", { font = 32 }) }),
  image("war_machine_progress", "a_fight/hud_countdown", { at = "top_right", pivot = "center", pos = { -72, -416 }, size = 112, tap = true, active = false,
    image("slider", "a_fight/hud_on", { fill = true, fields = { type = "Filled", fillMethod = "Radial360" } }), picture("icon", { fill = 22 }) }),
  image("total_harm", "plate", { at = "top", pos = { 0, -300 }, size = { 460, 80 }, active = false,
    text("caption", "$fight_total_harm", { at = "left", pos = { 28, 0 }, font = "small", color = "dim" }),
    label("number", "0", { fill = { 170, 0, 16, 0 }, font = "body", color = "gold", with = { plays(PULSE) } }) }),
  column("test", { at = "left", pos = { 16, 300 }, w = 320, active = false,
    button("btn_change_hero", "$fight_test_heroes", { style = "purple" }), button("btn_next_round", "$fight_test_turn", { style = "purple" }) }),
}
