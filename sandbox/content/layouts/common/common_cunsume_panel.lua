return part("consume_dialog", {
  body = column { gap = 14, part("consume_row", { name = "gold_info" }), part("consume_row", { name = "equip_info" }) },
})
