-- The skip of a daily task's cool-down: its price in gold, and the progress toward the special task.
-- The line toward the special task has one node, inside its section: the window writes it twice by the same name, so a
-- second "tips" outside would show the line twice, and without the section it would speak of a task not on offer.
return dialog { title = "$daily_task_skip_title", close = "btn_exit", w = 760,
  text("content", "", { font = "heading", wrap = true, w = 680 }),
  column("special_mission", { gap = 8,
    text("tips", "", { font = "small", color = "dim", wrap = true, w = 680 }),
    row { gap = 12,
      node("bar", { size = { 360, 36 },
        image("track", "bar_track", { fill = true }),
        image("slider", "bar_green", { fill = 3, with = { component("ClipSlider", { left = 0, right = 0 }) } }),
        text("percent", "", { fill = true, font = "small", outline = true }),
      }),
      button("btn_sp_reward", "$daily_task_sp_reward", { style = "purple", w = 280 }),
    },
  }),
  row { gap = 24, button("btn_no", "$btn_cancel", { style = "blue" }), button("btn_ok", "$btn_ok") },
}
