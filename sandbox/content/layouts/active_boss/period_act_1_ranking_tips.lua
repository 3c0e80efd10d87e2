-- The day's tip of an activity boss's standing: the player's points, rank and grade with the next grade's need, and
-- the grade scale up which the player's marker climbs; the way to the rankings.
return dialog { title = "$active_boss_rank_tip_title", close = "btn_exit", w = 900,
  column("player_info", { gap = 8, w = 840,
    text("Text1", "", { w = 840 }),
    text("Text2", "", { w = 840 }),
    row("Text3", { gap = 10, active = false,
      image("icon", "common/icon_quaility2_1", { size = { 90, 60 } }),
      text("tips", "", { w = 600, font = "small", color = "gold", wrap = true }),
    }),
  }),
  node("ranking_info", { size = { 840, 760 }, part("boss_grade_scale", { name = "img_toplist_info", fill = true }) }),
  button("btn_reward", "$active_boss_rank_tip_rewards", { w = 360 }),
}
