-- The shared hero picker: colour tabs over a grid of the owned heroes, each with the caller's warning, and the fruit
-- store below. A card is drawn whole by its light element, as the roster's are; the warning's two lines lie on the
-- portrait between the eyes and the star strip, so that both stay clear, above the level and the power.
local card = node("heroitem", { size = { 180, 220 }, tap = true,
  light("hero_box_light", "hero_item", { at = "center", size = { 180, 220 } }),
  image("icon_new", "icon_new", { at = "top_left", pos = { 0, 6 }, size = { 64, 32 }, active = false }),
  image("warn", "white", { at = "bottom", pos = { 0, 78 }, size = { 176, 44 }, color = "#000000a0", active = false,
    text("Text", "", { fill = 4, font = 22, color = "gold", outline = true, wrap = true, shrink = true }) }),
})

return page { title = "$hero_select_title", close = "btn_exit",
  row("top_bar", { gap = 16,
    tabs("selecttab", { w = "fit", part("colour_tabs", { width = 130 }) }),
    button("btn_filtrate", "", { style = "blue", w = 120, image("img", "hero_card/btn_filtrate", { at = "center", size = 64 }) }),
  }),
  -- Framed as the roster's list is, "content/herobox/herocontent".
  node("content", { size = { 1000, 1260 }, node("herobox", { fill = true,
    node("herocontent", { fill = true,
      with = { component "EmptyImage", component "RectMask2D",
        component("ScrollRect", { content = "./herolist", horizontal = false, vertical = true }) },
      image("bg", "well", { fill = true }),
      list("herolist", { scroll = false, dynamic = true, gap = 10, at = "top", w = 980,
        node("row", { size = { 980, 220 }, list("list", { horizontal = true, scroll = false, gap = 10, at = "left", card }) }) }),
    }),
  }) }),
  row("guoshi_info", { gap = 16,
    image("icon", "common/icon_money_guoshi", { size = 56 }),
    -- The shared fruit bar: its fill takes the store's sprite, a full store's own.
    bar("btn_guoshi_exp", { w = 420, h = 44, tap = true, fill_name = "slider", style = "gold",
      text("percent", "", { fill = true, font = "small", color = "white", outline = true }) }),
    button("btn_guoshi_addmax", "", { sprite = "common/btn_plus", w = 64, h = 64 }),
  }),
}
