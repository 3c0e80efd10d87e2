-- A hero's place on a versus window's team: the stage's hero card, and its breakthrough under it.
-- part("versus_hero", { name = "heroitem0" }).
local o = options(..., "name")
return node(o.name, { size = { 150, 190 }, tap = true,
  part("tollgate_hero", { name = "card", at = "top" }),
  part("tupo_level_box", { name = "tupolevelbox", at = "bottom", scale = 0.9 }),
})
