return part("message_box", 0.25)
