-- A hero's new star: the card, the stars lit one by one, and the attributes, talents and power rolling on.
local function value_row(name, label)
  return row(name, { gap = 6, tap = true, w = 290,
    text("Text", label, { font = "small", color = "dim" }),
    text("value", "0", { font = "body", grow = true, align = "left" }),
    image("quality", "common/pic_quality1", { size = { 40, 32 } }) })
end

local stars = {}
for n = 1, 8 do
  stars[#stars + 1] = text("star" .. n, "★", { font = "huge", color = "gold", outline = true, active = false,
    node("empty", { size = 10 }) })
end

return screen {
  text("title", "$hero_upstar_title", { at = "top", pos = { 0, -120 }, font = "huge", color = "gold", outline = true }),
  part("hero_card_large", { name = "herocard", at = "top", pos = { 0, -220 } }),
  node("effect", { at = "top", pos = { 0, -900 }, size = { 900, 100 }, row("starbox", { fill = true, gap = 8, stars }) }),
  column("attribox", { at = "bottom", pos = { 0, 200 }, gap = 16, w = 960,
    row { gap = 6, value_row("hp_info", "$hero_attr_hp"), value_row("act_info", "$hero_attr_attack"), value_row("def_info", "$hero_attr_defence") },
    column("talent_list", { gap = 8,
      text("talent1", "", { font = "small", active = false }), text("talent2", "", { font = "small", active = false }),
      text("talent3", "", { font = "small", active = false }), text("talent4", "", { font = "small", active = false }) }),
  }),
  button("btn_exit", "", { sprite = "btn_close", at = "top_right", pos = { -30, -30 } }),
}
