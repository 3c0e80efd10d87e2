-- The bonus of each element line of main runes: its three runes by place and the percent that the owned ones add.
local places = {}
for n = 1, 3 do places[n] = node("item" .. n, { size = { 170, 170 }, part("rune_item", { name = "runeitem", size = 110 }) }) end

return dialog { title = "$rune_add_title", close = "btn_exit",
  list("list", { w = 900, h = 1250, gap = 12,
    item("runetype", { h = 230, gap = 16,
      column { w = 150, gap = 6, image("icon", "icon_element1", { size = 72 }), text("title", { font = "small" }) },
      column { grow = true, gap = 4, row { gap = 8, table.unpack(places) }, text("addtext", { color = "green", align = "left", w = 600 }) },
    }),
  }),
}
