-- TODO(battle/screen): the board, the battle items and the bars. The scene's camera covers the top 52 % of the screen.
local cards = {}
for slot = 1, 5 do
  cards[slot] = part("hero_card", "heros_item_" .. slot, { at = "bottom", pos = { (slot - 3) * 210, 143 } })
end

return screen { node("heros", { fill = true, cards }) }
