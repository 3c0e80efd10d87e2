-- The championship's rules.
return dialog { title = "$championship_rules", close = "btn_exit", w = 960,
  column { gap = 16, w = 880,
    text("Text1", "$championship_tips_1", { font = "body", wrap = true, w = 880, align = "left" }),
    text("Text2", "$championship_tips_2", { font = "body", wrap = true, w = 880, align = "left" }),
    text("Text3", "$championship_tips_3", { font = "body", wrap = true, w = 880, align = "left" }),
    text("Text4", "$championship_tips_4", { font = "body", wrap = true, w = 880, align = "left" }),
  },
}
