return part("tip_bubble", { width = 520, title = "center" })
