-- Whether the heroes of each quality are split as soon as they arrive.
local items = {}
for quality, letter in ipairs { "C", "B", "A", "S", "SS" } do
  items[#items + 1] = row("item" .. quality, { w = "wide", gap = 16,
    text("name", "$hero_split_quality" .. quality, { grow = true, align = "left" }),
    toggle("side_grid", ""),
  })
end

return dialog { close = "btn_exit", w = 760,
  text("intro", "$hero_split_setup_intro", { font = "small", color = "dim", wrap = true, w = "wide" }),
  column("disband_setup", { w = "wide", gap = 12, items }),
  row { button("btn_ok", "$btn_ok") },
}
