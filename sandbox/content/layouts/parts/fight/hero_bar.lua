-- The heroes' cards along the bottom of the screen, and the battle items: part("fight/hero_bar", y of the board's top edge).
local board_top = ...

local cards, slots = {}, {}
for slot = 1, 5 do
  cards[slot] = part("hero_card", "heros_item_" .. slot, { at = "bottom", pos = { (slot - 3) * 210, 143 } })
end
for slot = 1, 4 do
  slots[slot] = image("item" .. slot, "a_fight/bg_item_empty2", { at = "bottom", pivot = "center", pos = { 42 + slot * 108, board_top + 58 }, size = 100, tap = true,
    picture("icon", { fill = 12 }),
    text("number", { at = "bottom_right", pos = { -6, 0 }, font = "small", color = "white", outline = true }),
  })
end

return {
  node("heros", { fill = true, cards }),
  node("item_group", { fill = true, slots }),
  node("bg_item_empty", { active = false }),
}
