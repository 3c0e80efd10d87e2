return dialog { title = "$scenario_skip_title",
  text("content", "$scenario_skip_ask", { w = 820, wrap = true }),
  column { gap = 20,
    button("btn1", "$scenario_keep_watching", { w = 640 }),
    button("btn2", "$scenario_watch_later", { style = "blue", w = 640 }),
    button("btn3", "$scenario_stop_all_btn", { style = "red", w = 640 }),
  },
}
