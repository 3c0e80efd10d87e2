return part("tip_bubble", 620, "left")
