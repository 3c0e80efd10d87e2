-- The hero detail screen: the cards of a list of heroes in a horizontal pager, the paging buttons, the money bar of
-- the growth modes, and the roads to the story, skills, star signs and splitting.
return screen {
  part("money_bar", { at = "top", pos = { 0, -20 } }),
  part "hero_pager",
  -- Beside the card's picture, above its lower box, at the pager's height from the top on every screen.
  button("btn_left", "", { sprite = "btn_back", at = "top_left", pivot = "center", pos = { 60, -720 }, active = false }),
  button("btn_right", "", { sprite = "btn_back", rotation = 180, at = "top_right", pivot = "center", pos = { -60, -720 }, active = false }),
  row("bottom_buttons", { at = "bottom", pos = { 0, 60 }, gap = 24,
    button("btn_story", "$hero_info_story", { style = "purple", w = 220 }),
    button("btn_skill", "$hero_info_skill", { style = "blue", w = 220 }),
    button("btn_talent", "$hero_info_talent", { style = "gold", w = 220 }),
    button("btn_split", "$hero_info_split", { style = "red", w = 220 }),
  }),
}
