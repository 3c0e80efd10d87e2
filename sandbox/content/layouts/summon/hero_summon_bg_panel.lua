return part("summon_backdrop", { tint = "#0b0822" })
