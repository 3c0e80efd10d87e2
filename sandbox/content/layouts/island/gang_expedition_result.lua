-- A finished expedition: normal or perfect with its chance, the rewards, the heroes that went and the lent hero's
-- owner with the like, and the confirm that fetches the reward.
local function place(index)
  return node("hero_item" .. index, { size = { 200, 260 }, part("hero_item", { name = "hero_box", tap = false, at = "center" }) })
end

local reward = node("reward_item", { size = 170,
  image("bg", "bg_item_bag1c", { fill = true }),
  part("item_box", { name = "itembox3x", at = "center" }),
  image("full", "round", { at = "top_right", size = 30, color = "red", active = false }),
})

return dialog { close = "btn_exit", w = 1000, atlases = { "gang_expedition" },
  node("title", { size = { 940, 90 },
    text("Text", "", { fill = true, font = "title", color = "gold", outline = true }),
    image("icon_prefect", "gang_expedition/icon_prefect", { at = "right", size = 90, active = false }),
  }),
  node("precent_info", { size = { 940, 50 }, active = false,
    row { at = "center", gap = 12, text("label", "$island_perfect_chance", { font = "small" }), text("num", "", { font = "body", color = "gold" }) } }),
  list("equip_list", { horizontal = true, scroll = false, gap = 16, w = 940, h = 180, reward }),
  row { gap = 16, place(1), place(2), place(3),
    node("right", { size = { 220, 300 }, active = false, place(4),
      text("help_name", "", { at = "bottom", pos = { 0, -30 }, size = { 220, 40 }, font = "small", color = "dim" }) }) },
  button("btn_zan", "$island_like", { w = 240, style = "purple", active = false,
    image("on", "glow", { at = "top_right", size = 40, color = "#ff7aa0" }) }),
  button("btn_ok", "$island_collect", { w = 320 }),
}
