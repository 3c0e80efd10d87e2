-- A sub-skill's box, 130 x 130, as PrefabUtils::UpdateNewSkillbox draws it: the main skill's picture and level, a
-- further sub-skill's numeral and level, or the camp leader's mark. part("skill_box", { name = "skillbox" }).
local o, placement = options_with_placement(..., "name")

local function level() return node("level", { at = "bottom_right", size = 48, text("Text", { font = "small", color = "white", outline = true }) }) end

return node(o.name or "skillbox", placement, { size = 130,
  image("skill_box", "cell", { fill = true, picture("icon", { fill = 14 }), level() }),
  image("skill_box2", "cell", { fill = true, active = false,
    text("sublevel", { fill = 20, font = "title", color = "gold", outline = true }), level() }),
  image("leader_skill", "cell", { fill = true, active = false, picture("icon", { fill = 14 }) }),
})
