-- The college's growth screen: the college's cards of a list of heroes in a horizontal pager, with the paging buttons
-- and the money bar.

-- The money bar's one row of entries reaches 100 units under the screen's top. The card reaches from 10 units under
-- the pager's top to 30 above its bottom, so that its middle lies 10 above the pager's middle.
local money_bar_bottom = 20 + 80
local pager_height, card_lift = 1520, 10

-- On 9:16, 1920 units tall, the card fills the room under the money bar but for a band under its box: the pager hangs
-- 120 units under the screen's top. On 9:19.5, 2340 tall, the card stands in the middle of the room between the money
-- bar and the screen's bottom. The pager and the paging buttons stand from a point at the share of the screen's height
-- that takes the card from the first place to the second, so that a taller screen's extra room goes mostly above the
-- card, which stands close under the money bar on 9:16, and a little below it.
local short_middle = 1920 - 120 - pager_height / 2
local tall_middle = (2340 - money_bar_bottom) / 2 - card_lift
local share = (tall_middle - short_middle) / (2340 - 1920)
local pager_middle = short_middle - share * 1920
-- The paging buttons' middle lies 600 units under the pager's top, beside the card's picture and above its box.
local paging_middle = pager_middle + pager_height / 2 - 600

return screen {
  part("money_bar", { at = "top", pos = { 0, -20 } }),
  part("hero_pager", { college = true, at = { 0.5, share }, pivot = "center", pos = { 0, pager_middle } }),
  button("btn_left", "", { sprite = "btn_back", at = { 0, share }, pivot = "center", pos = { 60, paging_middle }, active = false }),
  button("btn_right", "", { sprite = "btn_back", rotation = 180, at = { 1, share }, pivot = "center", pos = { -60, paging_middle }, active = false }),
}
