-- A daily task's detail: its text, a reward row for each arena level the task has (one for most), turned by the
-- arrows, and the progress toward the special task.
local function reward_cell()
  return node("reward", { size = 130, tap = true,
    part("item_box", { name = "itembox", fill = true, tap = false }),
    node("beilv", { at = "bottom_left", size = { 64, 36 }, image("bg", "round", { fill = true, color = "#140f24c0" }),
      text("Text", "", { fill = true, font = "small", color = "gold", outline = true, shrink = true }) }),
  })
end

return dialog { title = "", close = "btn_exit", w = 860,
  text("intro", "", { font = "small", wrap = true, w = 760 }),
  row { gap = 8,
    button("left_arrow", "<", { style = "blue", w = 70, h = 90 }),
    list("boxlist", { horizontal = true, view = "scroll", w = 620, h = 260,
      node("boxitem", { size = { 600, 240 },
        image("bg", "card", { fill = true }),
        row("title", { at = "top", pos = { 0, -14 }, gap = 8,
          image("icon_arena", "arena_mission/pic_arena1", { size = 48 }), text("Text", "", { font = "heading" }) }),
        node("item_list", { at = "bottom", pos = { 0, 16 }, size = { 560, 140 },
          list("list", { horizontal = true, gap = 10, fill = true, scroll = false, reward_cell() }) }),
      }) }),
    button("right_arrow", ">", { style = "blue", w = 70, h = 90 }),
  },
  -- The bar counts the tasks done toward the special task, not this task's own progress: its caption says so.
  column("special_mission", { gap = 8,
    text("caption", "$daily_task_sp_progress", { font = "small", color = "dim", wrap = true, w = 760 }),
    row { gap = 12,
      node("bar", { size = { 400, 36 },
        image("track", "bar_track", { fill = true }),
        image("slider", "bar_green", { fill = 3, with = { component("ClipSlider", { left = 0, right = 0 }) } }),
        text("percent", "", { fill = true, font = "small", outline = true }),
      }),
      button("btn_sp_reward", "$daily_task_sp_reward", { style = "purple", w = 280 }),
    },
  }),
  button("btn_ok", "$btn_ok"),
}
