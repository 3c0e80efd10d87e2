-- A group of three packs as levels, the last marked, with the time to the group's next refresh.
local function level(name)
  return column(name, { gap = 8, w = 250, bg = "card", pad = { 8, 14 },
    image("bg2", "tab_on", { size = { 220, 44 }, active = false, text("Text", "$multi_gift_best", { fill = true, font = 24, color = "gold" }) }),
    list("add_items", { columns = 1, cell = { 150, 150 }, h = 470, w = 170, part("reward_cell", { name = name .. "_reward" }) }),
    node("awardbox", { size = { 230, 60 }, text("Text", "", { fill = true, font = 22, wrap = true, color = "gold" }) }),
    node("number", { size = { 230, 40 }, text("Text", "", { fill = true, font = 22 }) }),
    button("btn_buy", "", { style = "green", w = 220, h = 90, font = 26 }),
  })
end

return dialog { title = "$multi_gift_title", close = "btn_exit",
  row("gift_info", { gap = 12, level("level1"), level("level2"), level("level3") }),
  node("times", { size = { 600, 56 }, text("Text", "", { fill = true, color = "gold", outline = true }) }),
}
