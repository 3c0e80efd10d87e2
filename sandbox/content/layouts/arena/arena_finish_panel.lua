-- The end of an arena fight: its title, the class fought from, the score's change as it rises, the rewards of a win
-- or the word of a loss (the rewards revealed one by one), the arena's daily task, and after a loss the re-fight with
-- the count left.
return page { close = "btn_exit", w = 1000,
  node("titles", { size = { 900, 160 },
    text("title_win", "$arena_result_win", { fill = true, font = "huge", color = "gold", outline = true, active = false }),
    text("title_lose", "$arena_result_lose", { fill = true, font = "huge", color = "red", outline = true, active = false }),
  }),
  node("season", { size = { 900, 300 },
    picture("level", "icon_class1", { at = "top", size = 200,
      node("title", { at = "bottom", pos = { 0, -44 }, size = { 300, 50 }, text("text", "", { fill = true, font = "heading", color = "gold" }) }) }),
    bar("process_bar", "", { at = "bottom", w = 600, active = false }),
  }),
  node("season_info", { size = { 900, 80 },
    node("content", { fill = true,
      node("season", { fill = true,
        node("jifen_info", { at = "center", size = { 300, 70 }, active = false, with = { plays(clip("score_up", { tracks = {
            { path = "", property = "scale.x", keys = { { 0, 0.6 }, { 0.2, 1.3 }, { 0.4, 1 } } },
            { path = "", property = "scale.y", keys = { { 0, 0.6 }, { 0.2, 1.3 }, { 0.4, 1 } } } } })) },
          text("Text", "", { fill = true, font = "huge", color = "gold", outline = true, rich = true }) }) }) }),
  }),
  -- Four rewards a row from the well's top left, two rows in view; the reveal slides a longer list up a row at a time.
  -- A reward pops in half as large again and from higher up: the room above the first row and beside the outer
  -- columns keeps it within the well's mask.
  node("reward", { size = { 940, 470 },
    image("bg", "well", { fill = true }),
    node("win", { fill = true, active = false,
      list("list", { view = "rewards", columns = 4, cell = { 210, 160 }, align = "top_left", fill = 20, bg = false, gap = 14, pad = { 9, 90, 9, 0 },
        node("entry", { size = { 210, 160 }, part("item_box", { name = "itembox", at = "center" }) }) }) }),
    text("no_info", "$arena_result_no_reward", { fill = 20, color = "dim", wrap = true, active = false }),
  }),
  part("daily_task_item", { name = "detail" }),
  node("bg_bottom", { size = { 940, 120 },
    row("btn_group", { at = "center", gap = 30,
      button("btn_fight_again", "", { style = "blue", w = 320, active = false }),
      button("btn_confirm", "$btn_ok", { w = 280 }),
    }),
  }),
}
