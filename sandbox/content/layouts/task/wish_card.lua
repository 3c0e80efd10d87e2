-- The wish card's offer: what it gives at once, and the purchase that opens the season track's second row of rewards.
return dialog { title = "$lantu_wishcard_name", close = "btn_exit", w = 820,
  text("Text2", "", { w = 740, font = "small", wrap = true }),
  picture("pic", "charge_card4", { size = { 300, 200 } }),
  list("item_group", { horizontal = true, scroll = false, gap = 16, w = 740, h = 170,
    part("reward_cell", { name = "reward", tap = true }) }),
  button("btn_buy", "", { w = 360 }),
}
