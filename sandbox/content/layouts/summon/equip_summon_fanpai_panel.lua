return part("summon_flip", { prefix = "equip_summon_", equip = true })
