-- The stamp just won on its card, and its reward; a tap closes once the stamp has landed.
local o = options(..., "title")
return screen {
  node("btn_get", { fill = true, tap = true }),
  column { at = "center", gap = 30,
    text("title", o.title, { font = "title", color = "gold", outline = true }),
    row { bg = "plate", pad = { 30, 30 },
      list("signlist", { horizontal = true, scroll = false, gap = 12, w = "fit", part("summon_stamp_slot") }) },
    text("hint", "$summon_stamp_tap", { color = "dim" }),
  },
}
