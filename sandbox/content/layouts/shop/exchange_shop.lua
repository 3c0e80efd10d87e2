-- The exchange shop of the open group: the group's tab, its goods, and the time left; wide enough for four goods a
-- row inside the frame.
return dialog { close = "btn_exit", w = 1000,
  part("money_bar"),
  list("menulist", { horizontal = true, scroll = false, h = 90 },
    node("exchange", { size = { 240, 80 }, image("bg", "tab_on", { fill = true }),
      text("Text", "$exchangeshop_tab", { fill = true }) })),
  node("content", { w = "wide", h = 1100,
    node("exchange", { fill = true,
      column { fill = true, gap = 14,
        row { w = "wide", gap = 20,
          text("limit_title", "$exchangeshop_title", { font = "heading", color = "gold", align = "left", grow = true }),
          row("timeout", { text("Text", "", { font = "small" }) }),
        },
        list("limit_list", { columns = 4, cell = { 200, 300 }, h = 980, gap = 14 }, part("shop_item", { name = "shopitem" })),
      },
    }),
  }),
}
