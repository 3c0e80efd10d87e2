-- The reveal of a rune just got: the rune in "normal", then for a main rune its place among the others in "big".
-- Each clip shows its part and fades the window in or out.
local function step(name, part, from, to, seconds)
  local tracks = { { path = "", component = "CanvasGroup", property = "alpha", keys = { { 0, from }, { seconds, to } } } }
  if part then tracks[2] = { path = part, property = "active", keys = { { 0, 1 } } } end
  return clip(name, { tracks = tracks })
end

return screen { with = { component "CanvasGroup",
    plays(step("rune_get_normal", "content/normal", 0, 1, 0.3), step("rune_get_big", "content/big", 0.6, 1, 0.3),
      step("rune_get_hide", nil, 1, 0, 1)) },
  -- It opens over the campaign map, whose nodes and clouds would show through a lighter shade around the texts.
  image("shade", "white", { fill = true, color = "#000000f4", solid = true }),
  column("content", { at = "center", gap = 30,
    text("title", "$rune_get_title", { font = "title", color = "gold", outline = true }),
    node("normal", { size = { 700, 420 }, image("glow", "glow", { fill = true, color = "#f2d27a80" }) }),
    part("rune_item", { name = "runeitem", size = 200, desc = true }),
    node("big", { size = { 800, 820 }, active = false,
      image("bg", "plate", { fill = true }),
      part("rune_slots", { at = "center" }),
    }),
  }),
}
