return part("summon_flip", { prefix = "hero_summon_" })
