return part("consume_dialog", list("arrtir_list", { scroll = false, part("consume_row", "cost") }))
