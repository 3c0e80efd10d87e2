return part("hero_item", { name = "hero_item" })
