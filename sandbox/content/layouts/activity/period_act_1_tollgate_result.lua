-- A won stage of a period activity: the points of the win, the perfect clear and the achievement, the climb in the
-- ranking, the score's bar through the awards' thresholds with the next award's icon, and the way on to the rewards.
local function points(name, label)
  return row(name, { w = 760, gap = 20,
    text("Text1", label, { w = 460, align = "left" }),
    text("Text2", "", { w = 280, align = "right", rich = true, color = "gold", font = "heading" }),
  })
end

-- The frame, its points and its buttons are "info", which the way on to the rewards hides: the window's shade stays
-- behind the rewards, which draw none of their own.
return screen {
  dialog("info", { title = "$period_act_result_title", close = false,
    column { gap = 24,
      column("result_info", { gap = 8,
        points("info1", "$period_act_result_win"),
        points("info2", "$period_act_result_perfect"),
        points("info3", "$period_act_result_achieve"),
        text("score", "", { w = 760, rich = true, font = "heading", color = "gold" }),
      }),
      row("rank_info", { gap = 12,
        text("Text1", "$period_act_result_rank", { color = "dim" }),
        image("pic", "arrow_up", { size = 36, color = "green" }),
        text("Text2", "", { color = "green", font = "heading" }),
      }),
      row("jifen_info", { gap = 16, active = false,
        node("bar", { size = { 560, 40 },
          image("track", "bar_track", { fill = true }),
          image("progress_bar", "white", { fill = 3, color = "gold",
            fields = { type = "Filled", fillMethod = "Horizontal", fillAmount = 0 } }),
          node("icon_jifen", { fill = true, text("text1", "", { fill = true, font = "small", outline = true }) }),
        }),
        picture("icon", "21010701", { size = 110 }),
      }),
    },
    row { gap = 30,
      button("btn_reward", "$period_act_enter_reward", { style = "blue", w = 320 }),
      button("btn_next", "$period_act_result_next", { w = 320 }),
    },
  }),
}
