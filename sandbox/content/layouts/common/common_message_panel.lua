return part "message_box"
