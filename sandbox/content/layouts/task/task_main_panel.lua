-- The title tasks: the current title beside the next, the current title's tasks with their rewards, each claimed or
-- followed to its feature, and the raise of the title. At the highest title the tasks give way to "fullbox".
local function title_box(name)
  return column(name, { gap = 6, w = 260,
    picture("icon", "title_peer_1", { size = 140 }),
    text("title", "", { w = 260, font = "heading", color = "gold", shrink = true }),
  })
end

local task_item = item("taskitem", { size = { 900, 160 }, tap = true,
  text("title", "", { at = "left", pos = { 30, 0 }, size = { 470, 120 }, align = "left", wrap = true, shrink = true }),
  part("item_box", { name = "rewardbox", at = "right", pos = { -250, 0 }, tap = true }),
  button("btn_get", "$task_get", { at = "right", pos = { -24, 0 }, w = 200, h = 90, active = false }),
  button("btn_goto", "$task_goto", { at = "right", pos = { -24, 0 }, w = 200, h = 90, style = "blue", active = false }),
  image("got", "check", { at = "right", pos = { -80, 0 }, size = 80, active = false }),
})

return dialog { title = "$task_title", close = "btn_exit", w = 980,
  node("topbox", { w = 920, h = 240,
    row { at = "center", gap = 40,
      title_box("cur"),
      image("pic", "common/icon-584", { size = 80 }),
      title_box("next"),
    },
    button("btn_title_details", "?", { at = "top_right", w = 80, h = 80, style = "blue" }),
  }),
  node("content", { w = 920, h = 820,
    list("list", { view = "content", fill = true, gap = 10, task_item }),
  }),
  node("fullbox", { w = 920, h = 820, active = false,
    text("Text", "$task_full", { fill = 40, font = "heading", color = "gold", wrap = true }),
  }),
  button("btn_update", "$task_update", { w = 360, h = 110 }),
}
