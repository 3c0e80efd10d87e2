-- The player's side of a versus window: the line-ups as a strip of cards of five places ("heroitem0" to "heroitem4"),
-- chosen by a swipe of the strip or by their tabs under it. part "versus_team" gives the two, strip and tabs.
options(..., "")
local places = {}
for n = 0, 4 do places[#places + 1] = part("versus_hero", { name = "heroitem" .. n }) end

return {
  node("teamcontent", { size = { 980, 230 },
    with = { component "EmptyImage", component "RectMask2D",
      component("ScrollRect", { content = "./teamlist", horizontal = true, vertical = false }) },
    list("teamlist", { horizontal = true, scroll = false, gap = 20, at = "left", w = "fit", h = 230,
      node("teamitem", { size = { 960, 220 }, tap = true, with = { component "DragEventHandler" },
        image("bg", "well", { fill = true }),
        row { at = "center", gap = 20, places } }) }),
  }),
  node("zhenrong_info", { size = { 980, 100 },
    list("zhenrong_selecttab", { horizontal = true, select = true, scroll = false, gap = 12, fill = true,
      node("tab", { size = { 96, 96 },
        image("icon1", "arena/pic_zhenrong_all", { at = "center", size = 80 }),
        image("icon2", "arena/pic_zhenrong_all_on", { at = "center", size = 80 }) }) }),
  }),
}
