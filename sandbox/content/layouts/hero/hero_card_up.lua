-- The college's growth screen: the college's cards of a list of heroes in a horizontal pager, with the paging buttons
-- and the money bar.
return screen {
  part("money_bar", { at = "top", pos = { 0, -20 } }),
  -- The list's ends keep half of the room that the view leaves beside a card, so that the first and the last cards
  -- come to its middle as the others do.
  node("herocontent", { at = "top", pos = { 0, -120 }, size = { 1080, 1520 },
    with = { component "EmptyImage", component "RectMask2D",
      component("ScrollRect", { content = "./herolist", horizontal = true, vertical = false, itemSnapType = "Center" }) },
    list("herolist", { horizontal = true, scroll = false, dynamic = true, gap = 80, pad = { 40, 0 }, at = "left", w = "fit", h = 1520,
      node("hero_item", { size = { 1000, 1500 }, part("hero_info_card", { at = "center", college = true }) }) }),
  }),
  button("btn_left", "", { sprite = "btn_back", at = "left", pos = { 10, 200 }, active = false }),
  button("btn_right", "", { sprite = "btn_back", rotation = 180, at = "right", pos = { -10, 200 }, active = false }),
}
