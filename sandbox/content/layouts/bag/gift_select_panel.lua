-- A choice gift: choose one of its items and how many gifts to open, then confirm on the summary.
-- "select" marks a cell that can be chosen; the chosen one is framed.
local function choice(name)
  return node(name, { size = 170, part("item_box", { name = "itembox", at = "center", tap = false }), image("select", "check_box", { at = "top_right", size = 44 }) })
end

return dialog { title = "$gift_select_title", close = "btn_exit",
  text("Text", { w = 780, wrap = true }),
  column("select_box", { gap = 24,
    list("itemlist", { columns = 4, cell = { 170, 170 }, h = 380, w = 780, select = true, choice "choice" }),
    part("count_input"),  -- the steps of ten with the count, which a single gift hides
    button("btn_select", "$gift_select_choose", { w = 360 }),
  }),
  column("sure_box", { gap = 24,
    list("itemlist", { horizontal = true, scroll = false, choice "picked" }),
    row { gap = 16, button("btn_no", "$gift_select_back", { style = "blue", w = 300 }), button("btn_ok", "$gift_select_open", { w = 300 }) },
  }),
}
