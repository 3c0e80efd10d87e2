-- An adventure point's condition on the line-up: part("adventure_condition", { name = "buff_info" }). The frame greys
-- while the line-up falls short; "info/icon" is the colour or camp, "info/Text" the tip and the buff, "info/number"
-- the heroes that meet it.
local o, placement = options_with_placement(..., "name")

return image(o.name or "buff_info", "well", placement, { size = { 860, 120 }, solid = true, tap = true,
  row("info", { fill = { 16, 8 }, gap = 16,
    image("icon", "gang_expedition/jtts_color1", { size = 80 }),
    text("Text", "", { w = 560, h = 100, align = "left", font = "small", rich = true, shrink = true }),
    text("number", "", { w = 150, color = "gold", rich = true, shrink = true }),
  }),
})
