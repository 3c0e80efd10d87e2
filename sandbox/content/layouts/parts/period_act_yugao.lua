-- The card of a period activity that has not opened yet, counting down to its start: the same in every style.
options(..., "")
return dialog { title = "$period_act_yugao_title", close = "btn_exit",
  text("desc", "$period_act_yugao_desc", { w = 760, wrap = true }),
  text("times", "", { w = 760, font = "heading", color = "gold" }),
}
