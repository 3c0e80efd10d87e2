local function side(name, caption, color)
  return column(name, { bg = "well", pad = 24, gap = 6, text("caption", caption, { color = color, align = "left" }), text("Text", { font = 32, align = "left" }) })
end

return screen { tap = true,
  dialog { close = false,
    column("role_name", { text("Text", { font = "title", color = "gold" }) }),
    column("content", { side("self_effects", "$fight_tips_heroes", "green"), side("enemy_effects", "$fight_tips_enemies", "red") }),
  },
}
