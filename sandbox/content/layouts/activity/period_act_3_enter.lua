-- The hub of Starfall Eve, the third style: an activity of stages and a sign-in calendar.
return part("period_act_enter", { title = "$period_act_starfall_title", preview = "$period_act_starfall_preview",
  hero = 11416, functions = { "activity_tollgate", "activity_sign" } })
