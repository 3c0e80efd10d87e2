-- A guild command or a mass message: the text, the free messages left today, and the send.
return dialog { close = "btn_exit", w = 860, atlases = { "common" },
  node("titlebox", { w = "wide", h = 80, text("Text", "", { fill = true, font = "heading", color = "gold" }) }),
  input("gang_notice", "", { w = "wide", lines = 5, limit = 168 }),
  text("tips", "", { w = 700, font = "small", color = "dim", active = false }),
  node("bottom", { w = "wide", h = 50, text("Text", "", { fill = true, font = "small", color = "dim" }) }),
  button("btn_send", "$gang_send_msg_send", { style = "green" }),
}
