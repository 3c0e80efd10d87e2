-- A title's details: what the next title brings, and the bonuses held at each finished rank group and now.
local function bonus_row()
  return item("title", { size = { 860, 130 },
    picture("icon", "title_peer_1", { at = "left", pos = { 20, 0 }, size = 110 }),
    text("Text", "", { at = "left", pos = { 150, 0 }, size = { 680, 110 }, align = "left", wrap = true, shrink = true }),
  })
end

local function rune_row()
  return item("rune", { size = { 860, 140 },
    node("runeicon", { at = "left", pos = { 20, 0 }, size = 110, image("bg", "cell", { fill = true }),
      picture("icon", "icon_fuwen_1012", { fill = 8 }) }),
    text("runename", "", { at = "top_left", pos = { 150, -14 }, size = { 680, 44 }, color = "gold", align = "left" }),
    text("Text", "", { at = "bottom_left", pos = { 150, 14 }, size = { 680, 70 }, font = "small", align = "left", wrap = true }),
  })
end

return dialog { title = "$title_detail_title", close = "btn_exit", w = 960,
  tabs("menu_list", { tab("tag_upinfo", "$title_detail_next", { w = 300 }), tab("tag_list", "$title_detail_list", { w = 300 }) }),
  node("viewstack", { w = 900, h = 900, with = { component("ViewStack", { toggleGroup = ref "menu_list" }) },
    node("tag_upinfo", { fill = true,
      column { at = "top", gap = 16,
        picture("peericon", "title_peer_1", { size = 160 }),
        row("nameinfo", { gap = 20,
          text("now", "", { font = "heading" }),
          image("jiantou", "common/icon-584", { size = 56 }),
          text("next", "", { font = "heading", color = "gold" }),
        }),
        list("runelist", { w = 880, h = 560, gap = 10, rune_row() }),
      },
    }),
    node("tag_list", { fill = true, active = false,
      list("list", { fill = true, gap = 10, bonus_row() }),
    }),
  }),
}
