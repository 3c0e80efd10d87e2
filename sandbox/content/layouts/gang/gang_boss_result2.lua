-- The end of a new guild boss's period: won or escaped, the boss and its star, the player's rank and grade, whether it
-- was rare, newly joined and whether the next boss rises, the boxes and the other items, and the fetch. Its parts play
-- in a chain, each after the one before.
local pop = clip("gang_boss_result_pop", { tracks = {
  { path = "", property = "scale", ease = "smooth", keys = { { 0, { 0.6, 0.6, 1 } }, { 0.12, { 1.08, 1.08, 1 } }, { 0.2, { 1, 1, 1 } } } },
} })
local function anim(wait) return plays(pop), component("UIAnim", { timing = "Show", play_clip = pop, time_wait = wait or 0.08 }) end
local function fact(name, item_name, caption)
  return node(name, { size = { 440, 70 },
    node(item_name, { fill = true, with = { anim() },
      text("Text1", caption, { at = "left", w = 200, align = "left", font = "small", color = "dim" }),
      text("Text2", "", { at = "right", w = 230, align = "right", rich = true, color = "gold" }),
    }),
  })
end
-- A row that is there only when it holds: its caption is the whole fact, with nothing to tell beside it.
local function flag(name, item_name, caption)
  return node(name, { size = { 440, 70 },
    node(item_name, { fill = true, with = { anim() },
      text("Text1", caption, { fill = true, align = "left", font = "small", color = "gold" }),
    }),
  })
end

return dialog { close = false, w = 1000, atlases = { "gang_boss_result" },
  node("part4", { size = { 940, 110 },
    image("title", "gang_boss_result/img_win3", { fill = true, with = { anim(0) },
      image("img", "gang_boss_result/title_win", { at = "center", size = { 520, 90 } }) }),
  }),
  row { gap = 20,
    node("part1", { size = { 360, 360 },
      image("boss_info", "gang_boss_result/img_win1", { fill = true, with = { anim(0) },
        picture("boss", "draw_12101", { fill = 20 }) }),
    }),
    column("content", { gap = 10, w = 500,
      node("part2", { size = { 480, 60 }, image("part2", "gang_boss_result/img_win2", { fill = true, with = { anim(0) } }) }),
      node("part3", { size = { 480, 70 },
        row("boss_level", { fill = true, gap = 10, with = { anim(0) },
          text("label", "$gangboss_result_star", { font = "small", color = "dim" }),
          text("number", "", { w = 80, font = "heading", color = "gold" }),
        }),
      }),
      node("part8", { size = { 480, 50 }, active = false,
        text("Text1", "$gangboss_result_next_star", { fill = true, font = "small", color = "green", with = { anim() } }) }),
      column("part5", { gap = 4,
        fact("info1", "item1", "$gangboss_result_boss_star"),
        fact("info2", "item2", ""),
        flag("info3", "item3", "$gangboss_result_rare"),
        fact("info4", "item4", "$gangboss_result_outcome"),
        flag("info5", "item5", "$gangboss_result_new_join"),
      }),
    }),
  },
  node("part6", { size = { 940, 220 },
    node("info6", { fill = true, with = { anim() },
      node("title_rewrad1", { at = "top", size = { 900, 44 }, text("Text", "", { fill = true, color = "gold" }) }),
      list("reward1", { at = "bottom", horizontal = true, scroll = false, gap = 12, w = 900, h = 160,
        node("box", { size = 150, tap = true, image("bg", "bg_item_bag0", { fill = true, solid = true }), picture("icon", { fill = 14 }) }) }),
      button("btn_tips", "?", { at = "top_right", size = 60, style = "blue" }),
    }),
  }),
  node("part7", { size = { 940, 200 },
    node("info7", { fill = true, with = { anim() },
      text("title", "$gangboss_result_items", { at = "top", size = { 900, 40 }, font = "small", color = "dim" }),
      node("reward2", { at = "bottom", size = { 900, 160 },
        node("scroll_rect_item", { fill = true, list("content", { horizontal = true, scroll = false, gap = 10, fill = true, part("item_box", { name = "itembox" }) }) }) }),
    }),
  }),
  button("btn_ok", "", { w = 420, h = 110, with = { anim() } }),
}
