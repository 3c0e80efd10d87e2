-- The big tip of a rune still to win, among the main runes, whose slot pulses; or the word that every one is won.
return dialog { close = "btn_exit",
  node("title", { w = 760, h = 60, text("Text", { fill = true, font = "heading", color = "gold" }) }),
  node("title2", { w = 760, h = 56, text("Text", { fill = true }) }),
  part("rune_slots", { pulse = true, slot = 110 }),
  node("desc", { w = 760, h = 120, text("content", { fill = true, wrap = true, color = "dim" }) }),
}
