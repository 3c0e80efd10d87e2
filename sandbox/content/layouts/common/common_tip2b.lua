return part("tip_bubble", 520, "left")
