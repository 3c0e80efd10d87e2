-- The tower's reward list, the first rewards of the group's battle floors with the highest on top, and its rules.
local function tab_of(name, label) return tab(name, label, { w = 300 }) end

local reward_row = item { size = { 900, 184 },
  image("bg", "well", { fill = true, active = false }),
  text("name", "", { at = "left", pos = { 24, 0 }, size = { 260, 120 }, font = "small", color = "gold", align = "left", wrap = true }),
  list("item_list", { horizontal = true, scroll = false, gap = 12, at = "left", pos = { 300, 0 },
    node("itembox", { size = { 130, 180 }, tap = true,
      part("item_box", { name = "itembox", tap = false, at = "top" }),
      text("tip", "", { at = "bottom", size = { 150, 30 }, font = 18, color = "dim", shrink = true, active = false }),
      image("icon_get", "check", { at = "bottom_right", size = 44, active = false }),
    }),
  }),
}

return dialog { title = "$babel_reward_title", close = "btn_exit", w = 980,
  tabs("tags", { tab_of("reward", "$babel_tab_reward"), tab_of("help", "$babel_tab_help") }),
  node("viewstack", { w = 940, h = 1100, with = { component("ViewStack", { toggleGroup = ref "tags" }) },
    node("reward", { fill = true, list("content", { fill = true, gap = 8, reward_row }) }),
    node("help", { fill = true, active = false,
      text("Text", "$babel_help_text", { fill = 24, font = "small", align = "left", wrap = true }) }),
  }),
}
