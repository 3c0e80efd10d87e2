-- The scroll picker: the bag's scrolls as toggles, the quality mark of those the mode refuses, and the team's four
-- slots below, each with how many it takes into a fight and what the scroll does.
local scroll_item = node("juanzhouitem", { size = { 170, 200 }, tap = true,
  with = { component "EmptyImage", component("Toggle", { graphic = "./on", transition = "None" }) },
  part("item_box", { name = "itembox", tap = false, at = "top" }),
  image("on", "check", { at = "bottom", size = 50 }),
  node("limit", { fill = true, active = false, image("pic", "white", { fill = true, color = "#00000080" }),
    image("icon_pz", "common/icon_quaility2_1", { at = "center", size = { 90, 60 } }) }),
})

local slots = {}
for index = 1, 4 do
  slots[index] = node("select_item" .. index, { size = { 900, 170 }, tap = true,
    part("item_box", { name = "itembox", tap = false, at = "left", pos = { 14, 0 } }),
    node("add", { at = "left", pos = { 14, 0 }, size = 150, image("img", "hero_zhenrong/bg_item_empty", { fill = true }),
      text("Text", "", { fill = true, font = "heading", color = "dim" }) }),
    node("bottombox", { size = { 10, 10 }, active = false, node("bottom1", { text("num", "") }) }),
    column("bottombox2", { at = "left", pos = { 190, 0 }, gap = 6, w = 680, active = false,
      text("title", "", { font = "body", color = "gold", align = "left", w = 680 }),
      text("info", "", { font = "small", align = "left", w = 680, wrap = true }),
    }),
  })
end

return dialog { title = "$zhenrong_juanzhou_title", close = "btn_exit", w = 980, atlases = { "hero_zhenrong" },
  node("scroll", { size = { 920, 230 },
    list("list", { horizontal = true, gap = 12, fill = true, scroll_item }),
  }),
  column("equipment", { gap = 10, slots }),
  button("btn_ok", "$btn_ok", { w = 320 }),
}
