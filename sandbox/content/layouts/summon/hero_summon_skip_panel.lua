return part("summon_skip")
