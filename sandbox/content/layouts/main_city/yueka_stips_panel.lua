-- The month card that brings a second building team.
return dialog { close = "btn_exit",
  text("title", "$mcity_yueka_title", { font = "heading", color = "gold" }),
  image("card", "common/icon-572", { size = 120 }),
  text("buy_tips", "", { wrap = true, w = 760 }),
  button("btn_buy", "$mcity_btn_yueka", { style = "green", w = 360 }),
}
