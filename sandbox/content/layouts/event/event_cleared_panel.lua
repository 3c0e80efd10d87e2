-- A star group's change, told briefly: the event's badge and the star that the group can now reach.
return dialog { title = "$event_star_up_title", close = false, w = 820,
  part("event_badge", { name = "event_item" }),
  node("text1", { size = { 740, 140 }, text("text", "", { fill = true, wrap = true, rich = true }) }),
  button("btn_ok", "$btn_ok", { w = 300 }),
}
