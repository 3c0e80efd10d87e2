-- The guild bosses' details. The old boss: the toggles of its two pages, its monsters with their skill, strength and
-- health, and the rewards of its star. The new boss: its star with the arrows to the others, and the end rewards of
-- that star, the winners' rows and the losers', each with its boxes and items and the player's row marked.
local function label(name, value, options) return text(name, value, { font = "small", color = "white", outline = true }, options or {}) end

local function bar(name, size)
  return node(name, { size = size,
    image("track", "bar_track", { fill = true }),
    image("bar", "gang/img_progress_arrtri1", { fill = 4, with = { component("ClipSlider", { left = 0, right = 1 }) } }),
    label("Text", "", { fill = true }),
  })
end

local function value(name, caption)
  return row(name, { gap = 8, text("label", caption, { font = "small", color = "dim" }), text("value", "", { w = 120, align = "left", font = "small" }) })
end

local monster_row = item("monster_row", { size = { 940, 300 }, tap = true,
  column("info1", { gap = 6, w = 260,
    image("icon_arrtri", "common/icon_element1", { size = 64 }),
    text("boss_name", "", { w = 260, color = "gold", shrink = true }),
    value("act_info", "$gangboss_info_attack"), value("def_info", "$gangboss_info_defence"),
  }),
  column("info2", { gap = 6, w = 380,
    row { gap = 10, part("skill_box", { name = "skill_box" }), text("skill_name", "", { w = 230, align = "left", color = "gold", shrink = true }) },
    text("Text", "", { w = 380, h = 120, align = "top_left", font = "small", wrap = true, shrink = true }),
  }),
  column("info3", { gap = 10, w = 260,
    text("point", "", { w = 260, font = "small", color = "green" }),
    bar("boss_hp_progress", { 250, 40 }),
  }),
})

local reward_row = item("reward_row", { size = { 940, 220 }, bg = "well",
  text("title", "", { at = "top_left", pos = { 20, -12 }, w = 900, h = 40, align = "left", color = "gold" }),
  list("reward_list", { at = "bottom_left", pos = { 20, 12 }, horizontal = true, scroll = false, gap = 10, w = 900, h = 150, part("item_box", { name = "itembox" }) }),
})

local function box(name)
  return node(name, { size = 100, tap = true,
  image("bg", "bg_item_bag0", { fill = true, solid = true }),
  picture("icon", { fill = 12 }),
  label("num", "", { at = "bottom_right", pos = { -8, 4 }, size = { 84, 32 }, align = "right" }),
  })
end

local function end_row(name)
  return item(name, { size = { 940, 230 }, bg = "well",
  text("title", "", { at = "left", pos = { 20, 0 }, w = 220, h = 180, align = "left", rich = true, wrap = true }),
  -- Room for six: a row's boxes and its items.
  node("scroll_rect_reward", { at = "right", pos = { -20, 0 }, size = { 680, 150 },
    list("reward_list", { horizontal = true, scroll = false, gap = 8, fill = true, box(name .. "_box") }) }),
  image("location", "selected", { fill = true, active = false }),
  })
end

return dialog { title = "$gangboss_info_title", close = "btn_exit", w = 1000, atlases = { "common", "common2", "gang" },
  tabs("tags", { w = 940, h = 100,
    tab("btn_boss_info", "$gangboss_info_boss"),
    tab("btn_reward_info", "$gangboss_info_reward", { on = true }),
  }),
  row("boss_level", { gap = 30, h = 90, active = false,
    button("btn_switch_left", "◀", { style = "blue", size = 80 }),
    text("Text", "", { w = 500, font = "heading", color = "gold" }),
    button("btn_switch_right", "▶", { style = "blue", size = 80 }),
  }),
  node("viewstack", { size = { 960, 1100 },
    node("boss_info", { fill = true, active = false,
      list("content1", { view = "scroll", fill = true, gap = 10, monster_row }),
    }),
    node("reward_info", { fill = true,
      node("content2", { fill = true, list("info", { fill = true, gap = 10, reward_row }) }),
      node("ends", { fill = true, active = false, scroll("scroll", { fill = true, gap = 10,
        column("content", { gap = 10,
          column("info1", { gap = 8, text("head", "$gangboss_boxreward_win", { w = 940, color = "green" }), list("list", { scroll = false, gap = 8, w = 940, end_row("winner_row") }) }),
          column("info2", { gap = 8, text("head", "$gangboss_boxreward_lose", { w = 940, color = "red" }), list("list", { scroll = false, gap = 8, w = 940, end_row("loser_row") }) }),
        }),
      }) }),
    }),
  }),
}
