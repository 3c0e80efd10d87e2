-- Three unworn pieces of one grade for a new one: the three slots, the slot the new piece will likely take, and the
-- pieces to pick from.
local slot = image("slot", "cell", { size = 150,
  image("quality", "icon_quaility2_3", { at = "top_left", size = { 66, 44 }, pos = { -4, 6 } }),
  picture("icon", { fill = 16 }),
  button("btn_add", "", { sprite = "btn_plus", at = "center" }),
})

return dialog { title = "$equip_exchange_panel_title", close = "btn_exit",
  column("top_info", { gap = 16,
    list("equip_list", { horizontal = true, scroll = false, gap = 40, slot }),
    row("equip_name", { bg = "well", pad = { 28, 12 }, text("Text", "", { font = "heading" }) }),
  }),
  node("scroll_rect_equip", { w = "wide", h = 760,
    list("list", { fill = true, gap = 12, select = true,
      item("piece", { h = 190, gap = 24,
        part("item_box", { name = "itembox", tap = false }),
        column("info", { grow = true, align = "left", gap = 6,
          text("Text1", "", { font = "heading", align = "left" }),
          list("value_list", { scroll = false, gap = 2, w = 520,
            row("valueitem", { gap = 8, w = 520, align = "left",
              image("quality", "common/icon_quaility2_1", { size = { 36, 24 } }),
              text("value", "", { font = "small", align = "left", grow = true, wrap = true }) }) }),
        }),
      }),
    }),
  }),
  button("btn_exchange", "$equip_exchange_go", { w = 360 }),
}
