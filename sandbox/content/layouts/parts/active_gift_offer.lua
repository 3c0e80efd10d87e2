-- What a festival's timed offer window shows of the chosen offer under its choice: the rewards, the purchase limit,
-- the bonus, the time left and the buy button. part "active_gift_offer" gives the list.
options(..., "")
return {
  node("reward_info", { size = { 780, 200 },
    node("scroll_rect_item", { fill = true, list("item_group", { horizontal = true, w = 760, h = 180, gap = 10, part("reward_cell", { name = "reward" }) }) }) }),
  text("buy_limite", "", { font = 26 }),
  node("awardbox", { size = { 760, 56 }, text("Text", "", { fill = true, color = "gold", outline = true }) }),
  node("times", { size = { 600, 50 }, text("Text", "", { fill = true, color = "gold", outline = true }) }),
  button("btn_get", "", { style = "green", w = 420 }),
}
