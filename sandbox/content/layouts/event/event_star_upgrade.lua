-- A star group's change in full: the star it can reach, the chance before and after, and the reward of the event at
-- that star, leading on to the group's chances.
local window = dialog { title = "$event_star_up_title", close = "btn_exit", w = 900, atlases = { "event" },
  row("star_group", { gap = 4,
    image("star1", "event/icon_star", { size = 56 }), image("star2", "event/icon_star", { size = 56 }),
    image("star3", "event/icon_star", { size = 56 }), image("star4", "event/icon_star", { size = 56 }) }),
  text("tips", "", { w = 820, wrap = true, color = "gold" }),
  text("desc_text ", "", { w = 820, rich = true, font = "small" }),
  node("reward_list", { size = { 820, 170 },
    list("content", { horizontal = true, scroll = false, gap = 10, fill = true, part("item_box", { name = "itembox" }) }) }),
  button("btn_next", "$event_star_chances", { w = 420 }),
}

-- The title names the event, which can run long: its text keeps to one line of the ribbon, as high as one line of the
-- title's size, and shrinks along it rather than breaking in two.
for _, child in ipairs(window.children) do
  if child.name == "title" then child.children[1].options.fill = { 110, 22, 110, 46 } end
end
return window
