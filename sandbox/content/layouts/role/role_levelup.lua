-- A new level: its rewards, and what it adds to arena tickets, guild-boss fights and energy.
local function gain(name, label)
  return row(name, { w = 620, h = 70, gap = 16, active = false,
    text("Text", label, { w = 300, align = "left", color = "dim" }),
    text("value", "", { grow = true, align = "right", rich = true }) })
end

return dialog { close = "btn_exit", w = 900,
  node("title1", { w = "wide", h = 140, text("Text", "$levelup_title", { fill = true, font = "huge", color = "gold", outline = true }) }),
  node("title2", { w = "wide", h = 70, text("Text", "", { fill = true, font = "heading" }) }),
  node("list", { w = "wide", h = 190, light_list("itemlist", "item_box", { fill = true, horizontal = true, scroll = false }) }),
  column { gap = 8,
    gain("arenaitem", "$levelup_arena"),
    gain("bossitem", "$levelup_boss"),
    gain("vititem", "$levelup_vit"),
  },
  button("btn_ok", "$btn_ok", { w = 360 }),
}
