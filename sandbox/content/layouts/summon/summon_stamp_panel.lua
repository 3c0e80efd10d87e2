return part("summon_stamp_browser")
