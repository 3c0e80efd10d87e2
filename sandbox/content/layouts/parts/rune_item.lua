-- A rune as every rune window draws it (RuneUtils::UpdateRuneItem): part("rune_item", { name = "runeitem", size = 150 }).
-- "lock" marks a rune not owned yet, "hide" a hidden one, and `desc = true` adds its description under the name.
local o, placement = options_with_placement(..., "name size desc")
local size = o.size or 150

return node(o.name, placement, { size = { size + 60, size + (o.desc and 150 or 60) }, tap = true,
  node("frame", { at = "top", size = size,
    image("bg", "round", { fill = true, color = "#2b2540" }),
    picture("icon", { fill = size // 12 }),
    image("lock", "tollgate/pic_lock", { at = "bottom_right", size = size // 3, active = false }),
    node("hide", { fill = true, active = false,
      image("veil", "round", { fill = true, color = "#15121fe0" }),
      text("mark", "?", { fill = true, font = "huge", color = "dim" }),
    }),
    image("got", "check", { at = "top_right", size = size // 3, active = false }),
  }),
  text("name", { at = "top", pos = { 0, -(size + 4) }, w = size + 60, h = 52, font = "small", shrink = true, outline = true }),
  o.desc and text("desc", { at = "top", pos = { 0, -(size + 60) }, w = 640, h = 90, wrap = true, color = "dim" }) or nil,
})
