local head = part "enemy_head"

local POP = clip("boss_head_text", { length = 1.2, tracks = {
  { path = "", property = "scale", ease = "smooth", keys = { { 0, { 0, 0, 1 } }, { 0.15, { 1.4, 1.4, 1 } }, { 0.3, { 1, 1, 1 } } } },
} })

-- The boss's bar stands on the field above the board, which on any screen lies a little above the middle, and above the
-- banner of the turns and skills: along the top the battle's counters, its chart and items, and the mode's own bar of
-- the boss's health take the width.
return screen {
  node("item", { at = "center", pos = { 0, 200 }, size = { 860, 96 }, active = false,
    head.track("bg_mp", { pos = { 0, -25 }, size = { 700, 26 }, head.gauge("mp", "img_progress_mp") }),
    head.track("bg_hp", { pos = { 0, 8 }, size = { 700, 50 }, head.gauge("hp", "boss_hp1_1"), head.gauge("hp2", "boss_hp1_2"),
      head.label("hp_num", 34, { at = "right", pos = { -28, 0 } }) }),
    image("icon", "a_fight/icon_enemy1", { at = "left", pos = { 8, 0 }, size = 84 }),
    head.countdown(92, { at = "right" }),
    head.icons("buff", "boss", 52, { at = "bottom_left", pos = { 90, -46 }, size = { 480, 52 }, align = "left" }),
    head.icons("shicong", "boss", 52, { at = "bottom_right", pos = { -90, -46 }, size = { 200, 52 }, align = "right" }),
    node("buffer_info", { at = "top", pos = { 0, 70 }, active = false, head.label("buffer_text", "huge", { color = "gold", with = { plays(POP) } }) }),
  }),
}
