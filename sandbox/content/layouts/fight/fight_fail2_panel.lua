local function choice(name, style, value)
  return button(name, { style = style, w = 820, h = 132, text("content", value, { fill = { 30, 16, 30, 28 }, color = "white", outline = true, shrink = true }) })
end

return screen { tap = true,
  column("list", { at = "bottom", pos = { 0, 120 },
    text("advice", "$fight_fail_advice", { font = "heading", color = "gold", outline = true }),
    choice("btn_upgrade", "blue", ""), choice("btn_summon", "purple", ""), choice("btn_fight", "gold", ""), choice("btn_ads", "green", "$fight_fail_advert"),
    text("hint", "$fight_fail_leave", { font = 32, color = "dim", outline = true }),
  }),
}
