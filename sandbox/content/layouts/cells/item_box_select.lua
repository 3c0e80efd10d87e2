-- The cell of a picker's light list, which frames and ticks a chosen item.
return part("item_box", { name = "item_box_select", head = true, select = true })
