-- The recommendation of a guild to a player without one: its badge, which opens its card, its name, and a join.
return dialog { title = "$gang_join_show_title", close = "btn_exit", w = 760, atlases = { "common" },
  image("icon_gang", "common/img_gang_flag1", { size = { 200, 240 }, tap = true }),
  node("gang_name", { w = "wide", h = 70, text("Text", "", { fill = true, font = "heading", color = "gold" }) }),
  text("tip", "$gang_join_show_tip", { w = 640, color = "dim" }),
  button("btn_join", "$gang_join_show_join", { style = "green" }),
}
