return screen { image("shade", "white", { fill = true, color = "shade", tap = true }),
  picture("speaker", "draw_10104", { at = "bottom_left", pos = { 40, 470 }, size = 448 }),
  image("bg_dilaog", "frame", { at = "bottom", pos = { 0, 120 }, size = { 1020, 380 },
    image("role_name_info", "plate", { at = "top_right", pos = { -90, 44 }, size = { 340, 88 }, text("Text", { fill = 14, color = "gold", shrink = true }) }),
    text("desc", { fill = { 70, 74, 70, 84 }, align = "top_left", shrink = true }),
    text("hint", "$fight_tap_on", { at = "bottom_right", pos = { -84, 42 }, font = "small", color = "dim" }),
  }),
}
