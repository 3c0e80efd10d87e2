-- The end of a ladder fight: won or lost, the four parts of the score with a new record, and the rewards.
local pop = { tracks = {
  { path = "", property = "scale.x", keys = { { 0, 0.6 }, { 0.25, 1.08 }, { 0.4, 1 } } },
  { path = "", property = "scale.y", keys = { { 0, 0.6 }, { 0.25, 1.08 }, { 0.4, 1 } } } } }

local function part_line(name, label)
  return row(name, { w = 800, gap = 20,
    text("Text", label, { w = 480, align = "left" }),
    text("Text2", "", { w = 280, align = "right", color = "gold", font = "heading" }),
  })
end

return dialog { close = "btn_exit",
  text("title_win", "$period_act_tollgate_finish_win", { font = "title", color = "gold", active = false }),
  text("title_lose", "$period_act_tollgate_finish_lose", { font = "title", color = "red", active = false }),
  column("item_result", { gap = 10,
    column("result_info", { gap = 8, with = { plays(clip("result_pop", pop)) },
      part_line("info1", "$period_act_tollgate_finish_hurt"),
      part_line("info2", ""),
      part_line("info3", ""),
      part_line("info4", "$period_act_tollgate_finish_hp"),
    }),
    text("info5", "$period_act_tollgate_finish_noscore", { color = "dim", w = 800, wrap = true, active = false }),
    row("score", { gap = 20,
      text("label", "$period_act_tollgate_finish_total", { font = "heading" }),
      text("score", "", { font = "huge", color = "gold" }),
      image("icon_new_record", "flag_red_dot", { size = 60, active = false, text("Text", "$period_act_tollgate_finish_record", { fill = true, font = "small", outline = true }) }),
    }),
  }),
  column("content", { active = false,
    node("rewards", { size = { 900, 220 },
      list("list", { horizontal = true, gap = 12, fill = true, align = "top_left",
        -- Of a fixed size, as its box is hidden until the reveal shows it.
        node("reward", { size = { 150, 190 }, part("item_box", { name = "itembox3x", at = "top" }),
          text("Text", "", { at = "bottom", size = { 150, 34 }, font = 24, color = "gold" }) }),
      }),
    }),
  }),
  row { gap = 30,
    button("btn_again", "$period_act_tollgate_finish_again", { style = "blue", w = 300 }),
    button("btn_leave", "$period_act_tollgate_finish_leave", { w = 300 }),
  },
}
