-- The strip of the current task that the main screen and the campaign map place beside the chat strip:
-- part("task_list", { at = "left", size = { 620, 100 } }). Its one row, hidden, is the template that the task list
-- fills.
local _, placement = options_with_placement(..., "")

return node("tasklist", placement, {
  node("list", { fill = true,
    node("taskitem", { fill = true, tap = true, active = false,
      image("bg", "plate", { fill = true }),
      text("title", { fill = { 24, 8 }, align = "left", shrink = true }),
      image("effect", "glow", { fill = -10, color = "#ffd76e80" }),
    }),
  }),
})
