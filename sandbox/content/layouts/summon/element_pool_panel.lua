-- The element pool's advert: the colour's backdrop, the pool's title and colour text, its featured hero with the main
-- skill, the time left and the way to the pool.
local descs = {}
for c = 1, 5 do
  descs[c] = column("desc_text" .. c, { gap = 6, active = c == 1,
    text("Text1", "", { font = "title", color = "gold", outline = true }),
    text("Text2", "", { font = 30, wrap = true, w = 800 }) })
end

-- Home lies dimmed behind the advert, as behind the other offers of the town's first entry.
return screen {
  image("shade", "white", { fill = true, color = "shade", solid = true }),
  dialog("window", { title = "$summon_element_title", close = "btn_exit",
    node("card", { size = { 860, 980 },
      image("bg", "element_pool/bg1_ys1", { fill = true }),
      image("bg2_a", "element_pool/bg2_ys1", { at = "top", pos = { -20, -30 }, size = { 520, 700 } }),
      image("bg2_b", "element_pool/bg2_ys1", { at = "top", pos = { 20, -50 }, size = { 520, 700 } }),
      node("hero_img", { at = "top", pos = { 0, -40 }, size = 640, picture("img", "draw_10101", { fill = true }) }),
      row("namebox", { at = "bottom", pos = { 0, 250 }, text("name", "", { font = "title", outline = true }) }),
      row("skill_icon", { at = "bottom", pos = { 0, 110 }, gap = 16,
        node("skillbox", { size = 110,
          image("skill_box", "cell", { fill = true, picture("icon", { fill = 12 }),
            node("level", { at = "bottom_right", size = 44, text("Text", { font = "small", color = "white", outline = true }) }) }),
          node("skill_box2", { active = false }), node("leader_skill", { active = false, image("icon", "cell", { size = 10 }) }) }),
        image("speed", "element_pool/bg_skill_info1", { size = { 240, 56 }, text("Text", "", { fill = true, font = 26 }) }),
        button("btn_skill", "$summon_skill", { style = "blue", w = 160, h = 76, font = 26 }) }),
      node("times", { at = "bottom", pos = { 0, 30 }, size = { 600, 56 }, text("Text", "", { fill = true, color = "gold", outline = true }) }),
    }),
    node("descs", { size = { 820, 150 }, table.unpack(descs) }),
    button("btn_go", "$summon_element_go", { style = "gold", w = 420 }),
  }),
}
