-- The tip of a rune: a main rune in the big view, another in the small one; its effect, how to get it, when it was got.
return dialog { close = "btn_exit",
  part("rune_item", { name = "big_runeitem", size = 200 }),
  part("rune_item", { name = "runeitem", size = 140 }),
  text("attrib", { w = 760, wrap = true }),
  text("getway", { w = 760, wrap = true, color = "dim" }),
  text("time", { w = 760, color = "green" }),
}
