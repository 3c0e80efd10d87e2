return part("item_box", { name = "item_box", head = true })
