-- The plus month card offered from other windows: its state and daily amounts, the countdown to the next reward, and
-- its button.
local function line(name) return row(name, { gap = 10, text("Text", "", { font = "small" }), text("Text1", "", { font = "small", color = "dim" }) }) end

return dialog { close = "btn_exit",
  column("box", { w = 800, gap = 14,
    row { w = "wide", gap = 16,
      column { grow = true, gap = 6, align = "left",
        text("title", "", { font = "title", color = "gold", align = "left" }),
        row { gap = 8, image("icon_clock", "clock", { size = 36, active = false }), text("times", "", { font = "small" }) },
      },
      picture("icon_months", "icon_monhts1", { size = 100, tap = true }),
    },
    row("text_info1", { text("Text", "") }),
    line("text_info2"),
    row("text_info3", { text("Text", "", { color = "green" }) }),
    row("text_info4", { text("Text", "", { font = "small", color = "dim", wrap = true, w = 760 }) }),
    button("btn_get", "", { w = 400 }),
  }),
}
