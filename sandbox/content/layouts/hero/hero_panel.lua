-- The hero roster: colour tabs and the camp filter over a grid of hero rows, the fruit store below, and the roads to
-- the line-up and the collection book.
local card = node("heroitem", { size = { 180, 220 }, tap = true,
  part("hero_item", { name = "hero_box", tap = false, at = "center" }),
  image("icon_new", "icon_new", { at = "top_left", pos = { 0, 6 }, size = { 64, 32 }, active = false }),
})

local colour_tabs = {}
for colour = 0, 5 do
  local icon = colour == 0 and "hero_card/pic_zhenrong_all" or ("common/icon_element" .. colour)
  colour_tabs[#colour_tabs + 1] = tab("tap_" .. colour, "", { w = 130, on = colour == 0, image("icon", icon, { at = "center", size = 64 }) })
end

return page { title = "$hero_panel_title", close = "btn_exit",
  row("top_bar", { gap = 16,
    tabs("selecttab", { w = "fit", colour_tabs }),
    button("btn_filter", "", { style = "blue", w = 120, image("img", "hero_card/btn_filtrate", { at = "center", size = 64 }) }),
  }),
  node("content", { size = { 1000, 1180 },
    node("herobox", { fill = true,
      image("listimage", "well", { fill = true }),
      node("herocontent", { fill = 10,
        with = { component "EmptyImage", component "RectMask2D",
          component("ScrollRect", { content = "./herolist", horizontal = false, vertical = true }) },
        list("herolist", { scroll = false, dynamic = true, gap = 10, at = "top", w = 980,
          node("row", { size = { 980, 220 }, list("list", { horizontal = true, scroll = false, gap = 10, at = "left", card }) }) }),
      }),
      node("hero_oper", { size = { 200, 300 }, active = false, image("bg", "plate", { fill = true }) }),
    }),
    node("filter_menu", { at = "top_right", pos = { -10, -10 }, size = { 420, 600 }, active = false,
      image("bg", "plate", { fill = true }),
      part("menu_list", { name = "list", at = "top", pos = { 0, -20 }, w = 380 }),
    }),
  }),
  row("guoshi_info", { gap = 16,
    image("icon", "common/icon_money_guoshi", { size = 56 }),
    bar("btn_guoshi_exp", "", { w = 420, h = 44, tap = true }),
    button("btn_guoshi_addmax", "", { sprite = "common/btn_plus", w = 64, h = 64 }),
  }),
  row("buttons", { gap = 24,
    button("btn_edit", "$hero_panel_lineup", { style = "blue", w = 300 }),
    button("btn_reward", "$hero_panel_book", { style = "purple", w = 300 }),
  }),
}
