-- The advice against the new guild boss: the colour that counters it and the two hero tags that suit it, each opening
-- the heroes that have it.
local function advice(name, caption)
  return node(name, { size = { 260, 300 }, tap = true,
    image("bg", "card", { fill = true, solid = true }),
    image("icon", "hero_buff_tag/herotag_color_1", { at = "top", pos = { 0, -30 }, size = 150 }),
    text("Text", caption, { at = "bottom", pos = { 0, 20 }, w = 240, h = 80, font = "small", wrap = true }),
  })
end

return dialog { title = "$gangboss_tips_title", close = "btn_exit", w = 960, atlases = { "hero_buff_tag" },
  text("desc", "$gangboss_tips_desc", { w = 880, h = 100, font = "small", wrap = true }),
  row { gap = 30, advice("item1", "$gangboss_tips_colour"), advice("item2", "$gangboss_tips_tag1"), advice("item3", "$gangboss_tips_tag2") },
}
