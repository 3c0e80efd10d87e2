return part("tupo_level_box", { name = "tupo_level_box" })
