-- A hero's breakthrough box, 160 x 40: one box for each quality, with a mark for each step reached, and the places
-- where the next step glows and a new one bursts.
-- part("tupo_level_box", { name = "tupolevelbox", at = "bottom" }), with the options that place it.
local o, placement = options_with_placement(..., "name")

local boxes = {}
for quality = 1, 5 do
  local marks = {}
  for step = 1, 7 do
    local at = { 3 + 22 * (step - 1), 0 }
    marks[#marks + 1] = image("item" .. step, ("hero_icon_tupo/icon_tupo%d_%d"):format(quality, step), { size = 22, at = "left", pos = at })
    -- Where the next step glows on a card, and where a breakthrough's result bursts.
    marks[#marks + 1] = image(("item%d_glow"):format(step), "glow", { size = 28, at = "left", pos = { at[1] - 3, 0 }, color = "#ffd76e", active = false })
    marks[#marks + 1] = node("effect" .. step, { size = 22, at = "left", pos = at, active = false })
  end
  boxes[#boxes + 1] = image("icon_tupo" .. quality, "hero_icon_tupo/icon_tupo" .. quality, { fill = true, active = false, marks })
end
return node(o.name or "tupolevelbox", placement, { size = { 160, 40 }, boxes })
