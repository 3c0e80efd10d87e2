-- The harvest's hub, the second style: an activity of timed gift offers only, so its one function is the gift shop.
return part("period_act_enter", { title = "$period_act_harvest_title", preview = "$period_act_harvest_preview",
  hero = 10103, functions = { "activity_shop" } })
