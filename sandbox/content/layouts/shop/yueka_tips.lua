-- The plus month card's levels: the current one and the next, with their diamonds a day.
return dialog { title = "$yueka_tips_title", close = "btn_exit",
  list("itemlist", { scroll = false, gap = 12, w = 780 },
    item("level", { h = 150, gap = 24,
      picture("icon_months", "icon_monhts1", { size = 100 }),
      column { grow = true, gap = 6, align = "left",
        text("title", "", { font = "heading", color = "gold", align = "left" }),
        text("Text", "", { align = "left" }),
      },
      text("icon_now", "$yueka_tips_now", { color = "green", active = false }),
      text("icon_wait", "$yueka_tips_next", { color = "dim", active = false }),
    })),
}
