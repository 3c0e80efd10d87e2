return part("summon_backdrop", { tint = "#0a1420" })
