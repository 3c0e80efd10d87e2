-- The next old boss's star: the highest it may be, the number between its arrows, and the confirmation.
return dialog { title = "$gangboss_edit_title", close = "btn_exit", w = 820,
  node("content", { size = { 760, 90 }, text("Text1", "", { fill = true, wrap = true }) }),
  row("input_bar", { gap = 30,
    button("btn_del", "-", { style = "blue", size = 100 }),
    node("num_input", { size = { 240, 100 }, image("bg", "well", { fill = true }), text("text", "", { fill = true, font = "heading", color = "gold", rich = true }) }),
    button("btn_add", "+", { style = "blue", size = 100 }),
  }),
  button("btn_yes", "$btn_ok", { w = 300 }),
}
