-- The list is the root, and its children are all items, so the frame is its own image.
local menu = part("menu_list", { name = "menu", w = 420, pad = 18 })
table.insert(menu.components, image("", "plate", { solid = true }).components[1])
return menu
