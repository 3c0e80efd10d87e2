return dialog { title = "$scenario_log_title",
  list("content", { h = 1200, w = 900, gap = 14,
    node("item", { w = 880, h = 170,
      image("bg", "story_dialog/bg_log1", { fill = true }),
      -- The name and the line stack from the top: a narration row, which hides the name, starts its line there.
      column("line", { fill = { 30, 18, 90, 16 }, gap = 6, align = "top_left",
        image("role_name_info", "plate", { size = { 300, 60 }, side = "left", text("Text", { fill = 10, color = "gold", shrink = true }) }),
        text("desc", { grow = true, align = "top_left", wrap = true, shrink = true }),
      }),
      button("btn_voice", "", { sprite = "btn_plus", at = "right", pos = { -20, 0 }, size = 60 }),
    }),
  }),
  button("btn_exit", "$btn_close"),
}
