-- A cell of the bag's grid: the item box, with the marks of sell mode, of a new or grown entry, of a piece's level and
-- of a piece worn in a line-up.
local function label(name, options) return text(name, { font = "small", color = "white", outline = true }, options) end

local function child(piece, name)
  for _, each in ipairs(piece.children) do
    if each.name == name then return each end
    local found = child(each, name)
    if found then return found end
  end
end

local cell = part("item_box", { name = "bag_item", tap = false })
table.insert(cell.children, 1, image("shadow", "white", { at = "center", size = 150, pos = { 5, -6 }, color = "#00000066" }))
table.insert(child(cell, "bottom1").children,
  label("level", { at = "bottom_left", pos = { 10, 4 }, align = "left", size = { 120, 40 } }))
for _, mark in ipairs {
  image("black_color", "white", { fill = true, color = "shade" }),
  image("new", "icon_new", { at = "top_right", size = { 72, 40 }, pos = { 4, 4 } }),
  image("number", "flag_red_dot", { at = "top_right", size = { 80, 40 }, pos = { 4, 4 }, label("text_common_stytle", { fill = true }) }),
  image("icon_zhenrong", "hero_card/icon_zhenrong", { at = "bottom_right", size = 44, pos = { -6, 40 } }),
  -- Shown while the cell is chosen in sell mode.
  image("selected", "selected", { fill = true }),
  image("tick", "check", { at = "top_right", size = 48, pos = { 8, 8 } }),
} do
  table.insert(cell.children, mark)
end
table.insert(cell.components, component("Toggle", { graphic = ref "selected", graphic2 = ref "tick", transition = "None" }))
return cell
