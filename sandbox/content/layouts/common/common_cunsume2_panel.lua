return part("consume_dialog", { body = list("arrtir_list", { scroll = false, part("consume_row", { name = "cost" }) }) })
