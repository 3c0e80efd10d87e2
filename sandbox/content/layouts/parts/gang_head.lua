-- A guild member's head as the member rows and the applications draw it, at the row's left: the portrait
-- "icon_head" in its frame "border", the pin "icon_pin" and the level "level/Text".
local o = options(..., "tap")

return node("head", { at = "left", pos = { 16, 0 }, size = 140, tap = o.tap,
  image("icon_bg", "cell", { fill = true }),
  picture("icon_head", "head_11101", { fill = 12 }),
  image("border", "common2/bg_head_man", { fill = true }),
  image("icon_pin", "common2/blank", { at = "top_right", size = 48, pos = { 6, 6 }, active = false }),
  node("level", { at = "bottom_right", pos = { 8, -8 }, size = 56,
    image("bg", "round", { fill = true, color = "#140f24d0" }),
    text("Text", "", { fill = true, font = "small", outline = true }) }),
})
