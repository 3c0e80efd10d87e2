-- A team's power: in all, and the attack of its heroes of each colour.
local items = {}
for colour = 1, 5 do
  items[colour] = row("zhanliitem" .. colour, { gap = 16, w = 640,
    image("icon", "common/icon_element" .. colour, { size = 56 }),
    text("title", "$zhenrong_colour" .. colour, { font = "body", align = "left", grow = true }),
    text("value1", "", { font = "body", rich = true }),
  })
end

return dialog { title = "$zhenrong_power_title", close = false, w = 760,
  row("total_power", { gap = 16, image("icon", "hero_card/icon_pmw", { size = 56 }),
    text("value1", "", { font = "heading", color = "gold" }) }),
  column("content_list", { gap = 8, items }),
  text("tips", "", { font = "small", color = "dim", w = 680, wrap = true }),
}
