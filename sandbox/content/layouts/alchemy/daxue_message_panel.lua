-- A university recipe researched: the hero it trains, with its quality and name, and what happened.
return dialog { title = "$daxue_title", close = "btn_exit",
  node("item", { size = { 300, 360 },
    node("head", { at = "top", size = 240, image("bg", "cell", { fill = true }), picture("icon", { fill = 16 }) }),
    row("text_pz", { at = "bottom", gap = 10,
      image("icon", "icon_quaility2_4", { size = { 66, 44 } }),
      text("Text", "", { font = "heading", color = "gold", outline = true }) }),
  }),
  text("name", "", { font = "title", color = "gold", outline = true, active = false }),
  node("text1", { size = { 760, 120 }, text("Text", "", { fill = true, font = 30, wrap = true }) }),
  button("btn_ok", "$btn_ok", { style = "gold", w = 300 }),
}
