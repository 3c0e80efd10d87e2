return part("consume_dialog", column { gap = 14, part("consume_row", "gold_info"), part("consume_row", "equip_info") })
