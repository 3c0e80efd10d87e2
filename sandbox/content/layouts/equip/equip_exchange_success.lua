-- The piece that an exchange gave. A tap anywhere closes it.
return dialog { title = "$equip_exchange_done", close = false,
  node("item", { size = 200, image("bg", "cell", { fill = true }), picture("icon", { fill = 18 }) }),
  column("text_info", { gap = 12,
    column("info", { bg = "well", w = "wide", pad = { 28, 20 }, gap = 8,
      text("Text1", "", { font = "heading", color = "gold" }),
      list("value_list", { scroll = false, gap = 6, w = "wide",
        row("valueitem", { gap = 10,
          image("quality", "common/icon_quaility2_1", { size = { 48, 32 } }),
          text("value", "") }) }),
    }),
  }),
  text("hint", "$equip_exchange_tap", { color = "dim", font = "small" }),
}
