-- The bag: tabs of pieces, items and fragments with sub-tabs that filter the grid, the exchange of pieces, how full the
-- tab is, its extension, and sell mode.
local function tab_with_dot(name, label)
  return tab(name, label, {
    image("red_dot", "flag_red_dot", { at = "top_right", size = 44, pos = { 6, 6 }, active = false,
      text("number", "", { fill = true, font = "small", outline = true }) }),
  })
end

local exchange_row = item("exchange", { h = 190, gap = 24,
  node("frame", { size = 150,
    image("bg", "cell", { fill = true }),
    picture("icon", { fill = 14 }),
    image("quality", "icon_quaility2_3", { at = "top_left", size = { 66, 44 }, pos = { -4, 6 } }),
  }),
  column { grow = true, align = "left", gap = 6,
    text("grade", "", { font = "heading", color = "gold", align = "left" }),
    text("desc", "$bag_exchange_desc", { font = "small", color = "dim", align = "left", w = 520, wrap = true }),
  },
  button("btn_exchange", "$bag_exchange_go", { w = 220 }),
})

return page { title = "$bag_title", close = "btn_exit",
  part("money_bar"),
  space { h = 0 },  -- Room for the energy's countdown, which hangs under the bar.
  node("tap_group", { w = "wide", h = 110,
    tabs("tap_list", { fill = true,
      tab_with_dot("tag_equip", "$bag_tab_equip"), tab_with_dot("tag_props", "$bag_tab_props"),
      tab_with_dot("tag_fragment", "$bag_tab_fragment"), tab("equip_exchange", "$bag_tab_exchange"),
    }),
  }),
  list("tap_secondary", { horizontal = true, scroll = false, select = true, gap = 20, h = 110,
    node("subtag", { size = 90,
      image("icon1", "bag/tap2_equip1", { fill = true }),
      image("icon2", "bag/tap2_equip1_on", { fill = true }),
    }),
  }),
  -- The grid, or the exchange in its place, runs down to the row at the screen's bottom, however tall the screen.
  node("scroll_rect_items", { w = "wide", grow = true,
    light_list("item_list", "bag_item", { columns = 5, cell = { 176, 176 }, fill = true }),
  }),
  node("equip_exchange", { w = "wide", grow = true,
    node("scroll_rect", { fill = true, list("content", { fill = true, gap = 16, exchange_row }) }),
    node("no_info", { at = "center", size = { 800, 200 }, text("Text", "$bag_exchange_locked", { fill = true, color = "dim", wrap = true }) }),
  }),
  row { w = "wide", gap = 16, h = 120,
    row("number", { bg = "well", pad = { 24, 10 }, text("Text", "0/0", { font = "heading" }) }),
    row("money_info", { bg = "well", pad = { 24, 10 }, text("Text", "", { rich = true }) }),
    button("btn_add", "", { sprite = "btn_plus" }),
    space(),
    button("btn_sell", "$bag_sell", { style = "blue", w = 220 }),
    button("btn_quit", "$bag_sell_quit", { style = "blue", w = 220 }),
    button("btn_ok", "$bag_sell_ok", { w = 220 }),
  },
  node("no_info", { at = "center", size = { 800, 200 }, text("Text", "", { fill = true, color = "dim", wrap = true }) }),
}
