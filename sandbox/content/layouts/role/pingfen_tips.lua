-- The request to grade the game: three grades, the best first.
return dialog { title = "$rate_title", close = "btn_exit", w = 880,
  text("tip", "$rate_tip", { w = 740, wrap = true }),
  column { gap = 18,
    button("btn_grade1", "$rate_grade1", { style = "gold", w = 560 }),
    button("btn_grade2", "$rate_grade2", { style = "green", w = 560 }),
    button("btn_grade3", "$rate_grade3", { style = "blue", w = 560 }),
  },
}
