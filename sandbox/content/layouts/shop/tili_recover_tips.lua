-- The energy: how much, the next point, full energy, and the large potion used from the bag or bought and used.
local function line(name, label)
  return row(name, { gap = 16, text("label", label, { color = "dim" }), text("Text", "", { rich = true }) })
end

return dialog { close = "btn_exit",
  text("title", "$vit_tip_title", { font = "heading", color = "gold" }),
  line("item1", "$vit_tip_now"),
  line("item2", "$vit_tip_next"),
  line("item3", "$vit_tip_full"),
  row { gap = 40,
    button("btn_use_item", "", { style = "blue", size = { 340, 240 },
      picture("icon", "21010117", { at = "top", pos = { 0, -12 }, size = 96 }),
      text("label", "$vit_tip_use", { at = "center", pos = { 0, -24 }, w = 300 }),
      text("tips", "", { at = "bottom", pos = { 0, 20 }, w = 320, font = 26, rich = true }) }),
    button("btn_buy", "", { style = "green", size = { 340, 240 },
      text("tips", "", { at = "bottom", pos = { 0, 20 }, w = 320, font = 26, rich = true }) }),
  },
}
