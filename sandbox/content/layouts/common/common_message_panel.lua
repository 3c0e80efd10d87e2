return part("message_box", { margin = 0.25 })
