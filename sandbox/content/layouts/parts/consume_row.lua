-- What is held now, and what will remain: part("consume_row", { name = "cost" }).
local o = options(..., "name")

local function amount(name, color)
  return row(name, { w = 320, align = "left", gap = 14, picture("icon", { size = 72 }), text("text", { color = color }) })
end

return row(o.name, { bg = "card", w = "wide", h = 112, gap = 10,
  amount("arrtir1", "text"), text("arrow", "→", { color = "dim", w = 70 }), amount("arrtir", "gold"),
})
