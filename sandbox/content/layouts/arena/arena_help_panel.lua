-- The arena's rules and its reward tables by class, highest first: the daily rewards, the season's ranks and the
-- first-reach rewards, taken, locked or the player's own.
local function level_row(name, rewards)
  return node(name, { size = { 900, 190 },
    image("bg", "well", { fill = true }),
    image("select", "glow", { fill = true, color = "#ffd87066", active = false }),
    row("line", { at = "left", pos = { 16, 0 }, gap = 20,
      picture("level", "icon_class1", { size = 150 }),
      column("labels", { w = 260, gap = 6, align = "left",
        text("name", "", { font = "heading", color = "gold", w = 250, align = "left", shrink = true }),
        text("name_1st", "", { font = "heading", color = "#ffd870", w = 250, align = "left", shrink = true, active = false }),
        text("name_2nd", "", { font = "heading", color = "#d8e0f0", w = 250, align = "left", shrink = true, active = false }),
        text("name_3rd", "", { font = "heading", color = "#e8a060", w = 250, align = "left", shrink = true, active = false }),
        text("player_tips", "", { w = 250, font = "small", color = "green", align = "left", active = false }),
      }),
      rewards,
    }),
  })
end

local daily = list("rewardlist", { horizontal = true, scroll = false, gap = 8, size = { 420, 120 },
  node("dailyitem", { size = 110, tap = true, part("item_box", { name = "itembox", tap = false, fill = true, scale = 0.8 }) }) })
local first = list("rewardlist", { horizontal = true, scroll = false, gap = 8, size = { 420, 120 },
  node("firstitem", { size = 110, tap = true,
    part("item_box", { name = "itembox2x", tap = false, fill = true, scale = 0.8 }),
    image("lock", "tollgate/pic_lock", { at = "center", size = 56, active = false }),
    image("icon_get", "check", { at = "bottom_right", size = 44, active = false }) }) })

local function table_view(name, row)
  return node(name, { fill = true, active = false, list("content", { view = "scroll", fill = true, gap = 10, row }) })
end

return dialog { title = "$arena_help_title", close = "btn_exit", w = 980,
  tabs("tags", {
    tab("btn_intro", "$arena_help_intro", { w = 220 }),
    tab("btn_daily_reward", "$arena_help_daily", { w = 220 }),
    tab("btn_season_reward", "$arena_help_season", { w = 220 }),
    tab("btn_first_reward", "$arena_help_first", { w = 220 }),
  }),
  node("viewstack", { w = 940, h = 1200,
    node("info", { fill = true,
      column("content", { fill = 24, gap = 20,
        text("info1", "$arena_help_text1", { w = 880, font = "small", align = "left", wrap = true }),
        text("info2", "$arena_help_text2", { w = 880, font = "small", align = "left", wrap = true }),
      }) }),
    table_view("daily_reward", level_row("dailyrow", daily)),
    table_view("season_reward", level_row("seasonrow")),
    table_view("first_reward", level_row("firstrow", first)),
  }),
}
