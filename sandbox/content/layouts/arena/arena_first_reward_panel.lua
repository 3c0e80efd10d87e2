-- A class reached for the first time, with its badge and its first reward; or the class's daily reward, in the same
-- window under its title.
return dialog { title = "$arena_first_reward_head", close = "btn_exit", w = 860,
  text("title", "", { w = 760, font = "heading", color = "gold", active = false }),
  picture("level", "icon_class1", { size = 220,
    node("title", { at = "bottom", pos = { 0, -44 }, size = { 300, 50 }, text("text", "", { fill = true, font = "heading", color = "gold" }) }) }),
  text("text", "", { w = 760, wrap = true }),
  node("rewards", { size = { 760, 180 },
    image("bg", "well", { fill = true }),
    list("list", { horizontal = true, scroll = false, gap = 16, at = "center", part("item_box", { name = "itembox" }) }) }),
  -- The daily reward's list, which the daily window shows in place of the first reward's.
  node("reward_info", { size = { 760, 180 }, active = false,
    image("bg", "well", { fill = true }),
    node("rewards", { fill = true,
      list("list", { horizontal = true, scroll = false, gap = 16, at = "center", part("item_box", { name = "dayitembox" }) }) }) }),
  button("btn_ok", "$btn_ok", { w = 280 }),
}
