-- The heroes' cards and the battle items, in two lists: part("fight/hero_bar", { board_top = y, board_height = h }),
-- the y of the board's top edge and its height; the items' list fills the screen. The cards sit in the middle of what
-- the board leaves of the screen below it, however tall the screen is.
local o = options(..., "board_top board_height")
local board_top, board_height = o.board_top, o.board_height
local SCREEN_MIDDLE = 960

local cards, slots = {}, {}
for slot = 1, 5 do
  cards[slot] = part("hero_card", { name = "heros_item_" .. slot, at = "center", pos = { (slot - 3) * 210, 0 } })
end
-- The battle items stand in a row at the top right, under the switches and level with the colours' chart at the top
-- left, where no enemy stands: above the board's right end, the nearer enemies stood on them.
for slot = 1, 4 do
  slots[slot] = image("item" .. slot, "a_fight/bg_item_empty2", { at = "top_right", pivot = "center", pos = { -66 - (4 - slot) * 108, -180 }, size = 100, tap = true,
    picture("icon", { fill = 12 }),
    text("number", { at = "bottom_right", pos = { -6, 0 }, font = "small", color = "white", outline = true }),
  })
end

local below_board = { anchor_min = { 0, 0 }, anchor_max = { 1, 0.5 }, offset_min = { 0, 0 }, offset_max = { 0, board_top - board_height - SCREEN_MIDDLE } }
return {
  image("hero_tray", "well", { rect = below_board }),
  node("heros", { rect = below_board, cards }),
}, {
  node("item_group", { fill = true, slots }),
  node("bg_item_empty", { active = false }),
}
