-- A hero's breakthrough box, 160 x 40: one box for each quality, with a mark for each step reached.
-- part("tupo_level_box", { name = "tupolevelbox", at = "bottom" }), with the options that place it.
local o, placement = options_with_placement(..., "name")

local boxes = {}
for quality = 1, 5 do
  local marks = {}
  for step = 1, 6 do
    marks[#marks + 1] = image("item" .. step, ("hero_icon_tupo/icon_tupo%d_%d"):format(quality, step), { size = 24, at = "left", pos = { 4 + 26 * (step - 1), 0 } })
  end
  boxes[#boxes + 1] = image("icon_tupo" .. quality, "hero_icon_tupo/icon_tupo" .. quality, { fill = true, active = false, marks })
end
return node(o.name or "tupolevelbox", placement, { size = { 160, 40 }, boxes })
