-- For a parent that fills the screen. The "+" hangs on the number, so it rises and fades with it.
local rise = plays(clip("icon_fly_effect_num", { tracks = {
  { path = "", property = "anchored_position.y", ease = "smooth", keys = { { 0, 0 }, { 0.5, 90 } } },
  { path = "", component = "CanvasGroup", property = "alpha", keys = { { 0, 0 }, { 0.15, 1 } } },
} }))
local look = { font = "title", color = "gold", outline = true }

return {
  image("item", "glow", { at = "bottom_left", pivot = "center", size = 80 }),
  node("node_num", { at = "bottom_left", pivot = "center",
    text("add_num", look, { with = { component "CanvasGroup", rise }, text("sign", "+", look, { at = "left", pivot = "right" }) }),
  }),
}
