-- A stamp's place on a card, "item stamp_item": its reward, and the stamp once got.
local stamp = plays(clip("stamp_show", { tracks = {
  { path = "", property = "scale", ease = "smooth", keys = { { 0, { 2.6, 2.6, 1 } }, { 0.25, { 0.85, 0.85, 1 } }, { 0.4, { 1, 1, 1 } } } },
  { path = "", property = "rotation.z", keys = { { 0, -30 }, { 0.25, -12 } } },
} }))
return node("item stamp_item", { size = { 160, 200 }, tap = true,
  image("bg", "cell", { fill = true }),
  part("item_box", { name = "itembox", at = "top", pos = { 0, -8 }, tap = false }),
  text("days", "", { at = "bottom", font = "small", active = false }),
  image("icon_get", "check", { at = "center", pos = { 0, 20 }, size = 110, rotation = -12, active = false, with = { stamp } }),
})
