local head = part "enemy_head"

local heads = {}
for index = 1, 5 do
  local name = "head_node" .. index
  heads[index] = node(name, { at = "bottom_left", pivot = "bottom", size = { 228, 60 }, active = false,
    head.track("bg_mp", { pos = { -4, -15 }, size = { 142, 20 }, head.gauge("mp", "img_progress_mp") }),
    head.track("bg_hp", { pos = { -4, 6 }, size = { 142, 32 }, head.gauge("hp", "img_enemy_hp1") }),
    image("icon", "a_fight/icon_enemy1", { at = "left", size = 46 }),
    head.countdown(58, { at = "right" }),
    image("fanshe", "a_fight/icon_fanshe1", { at = "right", pos = { 3, -2 }, active = false, head.label("number", 34, { pos = { 0, 3 } }) }),
    image("icon_absorb", "a_fight/icon_absorb1", { at = "left", pos = { 0, -42 }, size = 40, active = false }),
    head.icons("buff", name, 40, { at = "top", pos = { -4, 34 }, size = { 220, 40 } }),
    head.icons("shicong", name, 44, { at = "bottom", pos = { 0, -44 }, size = { 140, 44 } }),
  })
end

return screen { heads }
