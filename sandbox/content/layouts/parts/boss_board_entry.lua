-- An entry of a boss's damage board: the place, the player's name and damage, and the five heroes of the fight, each
-- in its colour's frame with its head, quality, level and breakthrough. `bg` is the entry's picture and
-- `bg_active = false` hides it until the window shows it.
local o = options(..., "bg bg_active")

local hero = image("hero", "common2/hero_head1", { size = 96, solid = true, tap = true,
  picture("icon", "head_10101", { fill = 8 }),
  image("icon_pz", "common/icon_quaility2_1", { at = "top_left", size = { 36, 24 }, active = false }),
  text("level", "", { font = "small", color = "white", outline = true }, { at = "bottom", size = { 90, 26 } }),
  part("tupo_level_box", { at = "bottom", pos = { 0, -30 }, scale = 0.55 }),
})

return item { size = { 940, 130 }, tap = true,
  image("bg", o.bg, { fill = true, active = o.bg_active }),
  node("ranking_info", { size = 80, image("img", "round", { fill = true, color = "#3a2a55" }), text("Text", "", { fill = true, font = "body", color = "gold" }) }),
  column { gap = 4, w = 260,
    text("Text1", "", { w = 260, align = "left", color = "gold", shrink = true }),
    text("Text2", "", { w = 260, align = "left", font = "small", shrink = true }),
  },
  -- Five heroes of 96 with their gaps.
  list("hero_list", { horizontal = true, scroll = false, gap = 6, w = 504, h = 100, hero }),
}
