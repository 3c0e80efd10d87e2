return part("summon_stamp_won", { title = "$summon_stamp_won" })
