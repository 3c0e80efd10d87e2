-- Over a boss's battle: the boss's health shared by every player, the player's own damage under it, and the banner
-- that tells of the kill, which a tap closes.
local function label(name, value, options) return text(name, value, { font = "small", color = "white", outline = true }, options or {}) end
local PULSE = clip("harm_pulse", { tracks = {
  { path = "", property = "scale", ease = "smooth", keys = { { 0, { 1, 1, 1 } }, { 0.12, { 1.25, 1.25, 1 } }, { 0.3, { 1, 1, 1 } } } },
} })

return screen { atlases = { "boss" },
  node("progress_bar", { at = "top", pos = { 0, -260 }, size = { 760, 110 },
    node("bar", { at = "top", size = { 760, 48 },
      image("track", "bar_track", { fill = true }),
      image("slider", "boss/img_boss_hp1", { fill = 6, fields = { type = "Filled", fillMethod = "Horizontal", fillAmount = 1 } }),
      row { fill = true, gap = 8, label("value1", "0"), label("slash", "/"), label("value2", "0") },
    }),
    image("turn_info", "plate", { at = "bottom", size = { 420, 52 }, with = { plays(PULSE) },
      label("title", "$boss_fight_harm", { at = "left", pos = { 20, 0 }, font = 24, color = "gold" }),
      label("player_info", "0", { at = "right", pos = { -20, 0 }, font = 28, with = { plays(clip("harm_text", { tracks = {
        { path = "", property = "scale", ease = "smooth", keys = { { 0, { 1.4, 1.4, 1 } }, { 0.25, { 1, 1, 1 } } } } } })) } }),
    }),
  }),
  -- Over the boss, clear of the battle's board, which lies in front of the bar and would take its tap.
  image("taofa_sucess", "ribbon", { at = "center", pos = { 0, 300 }, size = { 900, 220 }, solid = true, tap = true, active = false,
    node("item", { fill = { 60, 20, 60, 40 }, text("Text", "", { fill = true, font = "heading", color = "gold", outline = true, wrap = true }) }),
  }),
}
