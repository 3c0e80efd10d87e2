-- The college's growth screen: the college's cards of a list of heroes in a horizontal pager, with the paging buttons
-- and the money bar.
return screen {
  part("money_bar", { at = "top", pos = { 0, -20 } }),
  part("hero_pager", { college = true }),
  button("btn_left", "", { sprite = "btn_back", at = "left", pos = { 10, 200 }, active = false }),
  button("btn_right", "", { sprite = "btn_back", rotation = 180, at = "right", pos = { -10, 200 }, active = false }),
}
