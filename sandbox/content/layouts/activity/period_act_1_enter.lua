-- The festival's hub, the first style: every function of a period activity, the summon's among them.
return part("period_act_enter", { title = "$period_act_enter_title", preview = "$period_act_enter_preview", hero = 10101,
  functions = { "activity_tollgate", "activity_sign", "activity_reward", "activity_tiaozhan", "activity_reward_tiaozhan",
    "activity_toplist_tiaozhan", "activity_adventure", "activity_shop", "activity_boss", "activity_toplist",
    "activity_summon" } })
