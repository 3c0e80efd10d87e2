-- The hero screens' pager, "herocontent": a card of "hero_info_card" for each hero of the list, one at a time, snapped
-- to the middle. part("hero_pager", { college = true }) holds the college's cards; it hangs from the top of the screen
-- unless the options that place it say otherwise.
local o, placement = options_with_placement(..., "college")

-- The list's ends keep half of the room that the view leaves beside a card, so that the first and the last cards
-- come to its middle as the others do.
return node("herocontent", { at = "top", pos = { 0, -120 }, size = { 1080, 1520 },
  with = { component "EmptyImage", component "RectMask2D",
    component("ScrollRect", { content = "./herolist", horizontal = true, vertical = false, itemSnapType = "Center" }) },
  list("herolist", { horizontal = true, scroll = false, dynamic = true, gap = 80, pad = { 40, 0 }, at = "left", w = "fit", h = 1520,
    node("hero_item", { size = { 1000, 1500 }, part("hero_info_card", { at = "center", college = o.college }) }) }),
}, placement)
