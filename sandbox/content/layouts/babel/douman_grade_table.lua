-- The tower's reset: the floor reached and its reward, or the prompt to climb again from the first floor.
local cell = node("cell", { size = { 150, 170 }, part("item_box", { name = "itembox", at = "top" }) })

return dialog { title = "", close = "btn_exit", w = 900,
  row("info", { gap = 12, text("Text", "", { font = "body" }), text("number", "", { font = "heading", color = "gold" }) }),
  text("state2", "", { font = "small", color = "dim", wrap = true, w = 800 }),
  text("title_style4", "$babel_reset_rewards", { font = "small", color = "gold" }),
  node("rewards", { size = { 820, 190 }, list("list", { horizontal = true, gap = 12, fill = true, cell }) }),
  button("btn_get", "", { w = 320 }),
}
