-- A hero's new star: the card, the stars lit one by one, and the attributes, talents and power rolling on.

-- Each attribute and talent swells once as it rolls to its new value.
local value_pop = clip("hero_value_pop", { tracks = {
  { path = "", property = "scale", ease = "smooth", keys = { { 0, { 1, 1, 1 } }, { 0.2, { 1.15, 1.15, 1 } }, { 0.5, { 1, 1, 1 } } } },
} })

local function value_row(name, label)
  -- The grade stands by its attribute's name, as on the card.
  return row(name, { gap = 6, tap = true, w = 290, with = { plays(value_pop) },
    text("Text", label, { font = "small", color = "dim" }),
    image("quality", "common/pic_quality1", { size = { 40, 32 } }),
    text("value", "0", { font = "body", grow = true, align = "left" }) })
end

-- Each star drops in after the one before it: the stars already held by "star_show2", the new one by the longer
-- "star_show3", whose glow "empty" swells a moment later. The row flares once the last star has landed. The panel
-- points the last star at its own clip and chains the row's flare after it.
local star_show2 = clip("star_show2", { tracks = {
  { path = "", property = "scale", ease = "smooth", keys = { { 0, { 0, 0, 1 } }, { 0.15, { 1.4, 1.4, 1 } }, { 0.3, { 1, 1, 1 } } } },
} })
local star_show3 = clip("star_show3", { tracks = {
  { path = "", property = "scale", ease = "smooth", keys = { { 0, { 0, 0, 1 } }, { 0.25, { 2.2, 2.2, 1 } }, { 0.5, { 0.85, 0.85, 1 } }, { 0.65, { 1, 1, 1 } } } },
  { path = "", property = "rotation", ease = "smooth", keys = { { 0, { 0, 0, -180 } }, { 0.5, { 0, 0, 0 } } } },
} })
local empty_glow = clip("star_show_glow", { tracks = {
  { path = "", property = "scale", ease = "smooth", keys = { { 0, { 0, 0, 1 } }, { 0.3, { 1.3, 1.3, 1 } }, { 0.6, { 1, 1, 1 } } } },
} })
local row_flare = clip("star_show_row", { tracks = {
  { path = "", property = "scale", ease = "smooth", keys = { { 0, { 1, 1, 1 } }, { 0.2, { 1.08, 1.08, 1 } }, { 0.45, { 1, 1, 1 } } } },
} })

local stars = {}
for n = 1, 8 do
  stars[#stars + 1] = text("star" .. n, "★", { font = "huge", color = "gold", outline = true, active = false,
    with = { plays(star_show2, star_show3),
      component("UIAnim", { timing = "Show", play_clip = star_show2, time_wait = 0.4, prev_anim = n > 1 and ref("star" .. (n - 1)) or nil }) },
    image("empty", "glow", { at = "center", size = 150, color = "#ffd86a80",
      with = { plays(empty_glow), component("UIAnim", { timing = "Show", play_clip = empty_glow, prev_anim = ref("star" .. n) }) } }),
  })
end

local talents = {}
for n = 1, 4 do talents[n] = text("talent" .. n, "", { font = "small", active = false, with = { plays(value_pop) } }) end

return screen {
  text("title", "$hero_upstar_title", { at = "top", pos = { 0, -120 }, font = "huge", color = "gold", outline = true }),
  part("hero_card_large", { name = "herocard", at = "top", pos = { 0, -220 } }),
  node("effect", { at = "top", pos = { 0, -900 }, size = { 900, 100 },
    with = { plays(row_flare), component("UIAnim", { timing = "Show", play_clip = row_flare, prev_anim = ref "star8" }) },
    row("starbox", { fill = true, gap = 8, stars }) }),
  -- Right under the stars, however tall the screen.
  column("attribox", { at = "top", pos = { 0, -1020 }, gap = 16, w = 960,
    row { gap = 6, value_row("hp_info", "$hero_attr_hp"), value_row("act_info", "$hero_attr_attack"), value_row("def_info", "$hero_attr_defence") },
    column("talent_list", { gap = 8, talents }),
  }),
  button("btn_exit", "", { sprite = "btn_close", at = "top_right", pos = { -30, -30 } }),
}
