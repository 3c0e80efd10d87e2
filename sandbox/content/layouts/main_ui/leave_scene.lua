return screen {
  button("btn_leave", "$mainui_leave", { style = "red", at = "top_right", pos = { -40, -220 }, w = 240 }),
}
