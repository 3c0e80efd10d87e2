-- The stars of an activity's boss: the points that each needs, highest first, the player's head on the highest star
-- that the player's points reach.
-- Each row is as wide as the list's view: wider, it was cut at the right, through the player's head. The head's bar
-- hangs 34 units below it, so the head stands that much higher than the row's middle and the row holds both.
local row_item = item { h = 150,
  image("bg", "well", { fill = true }),
  list("starbox", { at = "left", pos = { 20, 0 }, horizontal = true, scroll = false, gap = 2, w = 300, h = 50,
    image("star", "hero_star_icon/img_star1", { size = 44 }) }),
  image("state_select", "check", { at = "left", pos = { 330, 0 }, size = 48, active = false }),
  text("Text", "", { at = "right", pos = { -160, 0 }, size = { 320, 60 }, rich = true }),
  part("role_head", { name = "head_hero", size = 100, at = "right", pos = { -20, 17 }, level = true }),
}

return dialog { title = "$active_boss_stars_title", close = "btn_exit", w = 900, atlases = { "hero_star_icon" },
  row("player_info", { gap = 20,
    part("role_head", { name = "head_hero", size = 130 }),
    text("Text1", "", { w = 400, font = "heading", color = "gold", rich = true, align = "left" }),
  }),
  list("item_list", { w = 860, h = 900, gap = 8, row_item }),
}
