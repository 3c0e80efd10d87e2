-- The hero detail screen: the cards of a list of heroes in a horizontal pager, the paging buttons, the money bar of
-- the growth modes, and the roads to the story, skills, star signs and splitting.

-- On a screen 1920 units tall the bottom row's buttons stand 60 units above its bottom and are 116 tall.
local bottom_row = { lift = 60, height = 116, top = 60 + 116 }
-- The card reaches from 10 units under the pager's top to 30 above its bottom, so that its middle lies 10 above the
-- pager's. On that screen the pager stands where the card's middle is that of the room between the screen's top and
-- the bottom row. The card and the row keep those places from the screen's middle, so that the row stays under the
-- card and a taller screen's extra room is shared above the card and below the row; the growth modes, which hide the
-- row, keep the card where the information mode has it.
local pager_middle = bottom_row.top / 2 - 10
local row_middle = -1920 / 2 + bottom_row.lift + bottom_row.height / 2
-- The paging buttons' middle lies 600 units under the pager's top, of its 1520.
local paging_middle = pager_middle + 1520 / 2 - 600

return screen {
  part("money_bar", { at = "top", pos = { 0, -20 } }),
  part("hero_pager", { at = "center", pos = { 0, pager_middle } }),
  -- Beside the card's picture, above its lower box.
  button("btn_left", "", { sprite = "btn_back", at = "left", pivot = "center", pos = { 60, paging_middle }, active = false }),
  button("btn_right", "", { sprite = "btn_back", rotation = 180, at = "right", pivot = "center", pos = { -60, paging_middle }, active = false }),
  node("bottom_info", { fill = true,
    row("bottom_buttons", { at = "center", pos = { 0, row_middle }, gap = 24,
      button("btn_story", "$hero_info_story", { style = "purple", w = 220 }),
      button("btn_skill", "$hero_info_skill", { style = "blue", w = 220 }),
      button("btn_talent", "$hero_info_talent", { style = "gold", w = 220 }),
      button("btn_split", "$hero_info_split", { style = "red", w = 220 }),
    }),
  }),
}
