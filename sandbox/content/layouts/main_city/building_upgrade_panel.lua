-- A building's upgrade: its picture and level now and after, the time, what the next level brings, and the cost.
-- The level under the picture, clear of it.
local function level_card(name)
  return node(name, { size = { 260, 316 },
    image("frame", "cell", { at = "top", size = 260 }),
    picture("icon", { at = "top", pos = { 0, -16 }, size = 228 }),
    node("building_level", { at = "bottom", size = { 140, 48 }, image("bg", "well", { fill = true }),
      text("Text", "Lv.1", { fill = true, font = "small", color = "gold" }) }),
  })
end

local function price(name, options)
  return row(name, { gap = 12, active = (options or {}).active,
    text("Text1", "", { rich = true, w = 220, align = "right" }),
    image("pic", "common/icon-584", { size = 40 }),
    text("Text2", "", { rich = true, color = "green", w = 220, align = "left" }),
  })
end

local function value(name)
  return column(name, { gap = 6, w = 820,
    text("title", "", { font = "small", color = "dim" }),
    price("price"),
    price("price2", { active = false }),
    image("line", "divider", { w = 760, h = 12 }),
  })
end

return dialog { close = "btn_exit",
  text("title", "", { rich = true, font = "heading", color = "gold" }),
  column("builiding_info", { gap = 16,
    row { gap = 40, level_card("bulid_info1"), image("arrow", "common/icon-584", { size = 64 }), level_card("bulid_info2") },
    column("Image", { gap = 12, w = 860,
      text("desc", "", { wrap = true, w = 800 }),
      column("values", { gap = 10, value("item1"), value("item2"), value("item3") }),
      text("vit_extra", "", { font = "small", active = false }),
    }),
  }),
  row { gap = 12, image("clock", "common/clock", { size = 40 }), text("times", "", { font = "small" }) },
  text("situation", "", { color = "red", font = "small", active = false }),
  node("gift", { size = { 10, 10 }, active = false }),
  row("bottom", { gap = 40,
    button("btn_move", "$mcity_btn_move", { style = "blue", w = 280 }),
    -- Tall enough that the cost stays clear of the label.
    button("btn_upgrade", "$mcity_btn_upgrade", { w = 360, h = 160,
      text("price", "", { rich = true, at = "bottom", pos = { 0, 10 }, font = "small", w = 340, outline = true }) }),
  }),
}
