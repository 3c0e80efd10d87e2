-- An island's task: its title and time, the conditions with how many heroes meet each, the chance of a perfect result,
-- three places for the player's heroes and a fourth for a lent one with its owner, and the rewards and the start, or
-- in their place the hero picker.
local function place(index)
  local body = node("content", { fill = true,
    image("bg", "well", { fill = true }),
    image("btn_add", "round", { at = "center", size = 110, color = "green", text("Text", "+", { fill = true, font = "title", outline = true }) }),
    node("head_hero", { fill = 10, active = false, picture("icon", { fill = true }) }),
  }, index == 4 and { with = { plays(part "team_shake") } } or {})
  return node("hero_item_" .. index, { size = 200, tap = true, body,
    index == 4 and text("tag", "$island_lent_place", { at = "bottom", pos = { 0, 4 }, size = { 200, 36 }, font = "small", color = "dim" }) or nil })
end

local function condition(index)
  return node("condition_item_" .. index, { size = { 300, 110 }, tap = true,
    image("bg", "cell", { fill = true }),
    image("icon", "gang_expedition/jtts_color1", { at = "left", pos = { 10, 0 }, size = 90 }),
    text("num", "", { at = "right", pos = { -20, 0 }, size = { 170, 60 }, font = "body", color = "gold" }),
  })
end

local reward = node("reward_item", { size = 170,
  image("bg", "bg_item_bag1c", { fill = true }),
  image("shadow", "bg_item2", { at = "bottom", pos = { 0, -14 }, size = { 150, 30 } }),
  part("item_box", { name = "itembox3x", at = "center" }),
  image("full", "round", { at = "top_right", size = 30, color = "red", active = false }),
})

return page { title = "$island_task_title", close = "btn_exit", atlases = { "gang_expedition", "common" },
  text("island_title", "", { size = { 1000, 70 }, font = "heading", color = "gold" }),
  row("times", { gap = 12, image("clock", "clock", { size = 44 }), text("Text", "", { size = { 420, 50 }, align = "left" }) }),
  row { gap = 20, condition(1), condition(2), condition(3) },
  column("team", { row("team_info", { gap = 24, with = { plays(part "team_shake") }, place(1), place(2), place(3), place(4) }) }),
  row { gap = 40,
    text("player_name", "", { size = { 480, 50 }, font = "small", color = "dim" }),
    button("btn_help", "", { w = 240, style = "purple" }),
  },
  column("reward_info", { gap = 12,
    text("label", "$island_task_rewards", { size = { 1000, 50 }, color = "gold" }),
    list("reward_list", { horizontal = true, scroll = false, gap = 16, w = 1000, h = 180, reward }),
    row("bottom", { button("btn_expediton", "$island_start", { w = 360 }) }),
  }),
  part("hero_picker", { name = "select_heros", w = 1000, h = 760, active = false }),
}
