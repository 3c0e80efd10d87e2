return dialog { w = 720,
  text("title", { font = "heading", color = "gold" }),
  button("btn_setup", "$fight_menu_settings", { style = "blue", w = 480 }),
  button("tn_exit_game", "$fight_menu_leave", { style = "red", w = 480 }),
}
