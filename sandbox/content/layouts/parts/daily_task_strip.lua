-- The daily tasks' strip of the main screen and the campaign map: "list" with the items "taskitem1" to "taskitem3",
-- hidden until the strip shows a task.
local _, placement = options_with_placement(..., "")

return node("dailytask", placement, {
  row("list", { at = "top_left", gap = 4, active = false,
    part("daily_task_item", { name = "taskitem1" }),
    part("daily_task_item", { name = "taskitem2" }),
    part("daily_task_item", { name = "taskitem3" }),
  }),
})
