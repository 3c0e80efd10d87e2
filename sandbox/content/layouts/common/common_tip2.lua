return part("tip_bubble", { width = 620, title = "left" })
