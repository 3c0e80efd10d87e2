-- A hero's story, one page a hero: the element, name and quality, a live model of the hero, and the story. The arrows
-- turn the pages; the pager snaps to one.
local page_item = node("heroitem", { size = { 940, 1400 },
  image("bg", "card", { fill = true }),
  row("titlebox", { at = "top", pos = { 0, -30 }, gap = 16,
    image("element", "common/icon_element1", { size = 72 }),
    text("name", { font = "title", color = "gold", w = 480, align = "left" }),
    image("quality", "common/icon_quaility2_3", { size = { 120, 80 } }),
  }),
  picture("hero_model", { at = "top", pos = { 0, -130 }, size = { 700, 700 } }),
  node("tupo_reward", { at = "top", pos = { 0, -830 }, size = { 400, 60 }, active = false }),
  column("story_info", { at = "bottom", pos = { 0, 40 }, w = 860, gap = 10,
    text("caption", "$hero_story_caption", { color = "gold" }),
    text("content", { font = 30, wrap = true, w = 860, align = "top_left" }),
  }),
})

return screen {
  node("herocontent", { at = "center", size = { 960, 1420 },
    with = { component "EmptyImage", component "RectMask2D",
      component("ScrollRect", { content = "./herolist", horizontal = true, vertical = false, itemSnapType = "Center" }) },
    -- As wide as its pages, so that the pager can reach the last. Its ends keep half of the room that the view leaves
    -- beside a page, so that the first and the last pages come to its middle as the others do.
    list("herolist", { horizontal = true, scroll = false, gap = 20, pad = { 10, 0 }, at = "left", w = "fit", h = 1420, page_item }),
  }),
  button("btn_left", { sprite = "btn_back", at = "left", pos = { 50, 0 } }),
  button("btn_right", { sprite = "btn_back", at = "right", pos = { -50, 0 }, pivot = { 0.5, 0.5 }, rotation = 180 }),
  row { at = "bottom", pos = { 0, 40 }, gap = 24,
    button("btn_share", "$hero_story_share", { style = "blue" }),
    button("btn_check_return", "$hero_story_back"),
  },
  button("btn_exit", { sprite = "btn_close", at = "top_right", pos = { -30, -30 } }),
}
