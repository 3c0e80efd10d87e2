-- The hero roster: colour tabs and the camp filter over a grid of hero rows, the fruit store below, and the roads to
-- the line-up and the collection book.
-- The card is drawn whole by its light element, so it holds no ordinary small card ("hero_box") of its own.
local CARD_HEIGHT, ROW_GAP = 220, 10
-- The operation box covers its card and the one below it whole, down to the lower card's label.
local OPER_HEIGHT = 2 * CARD_HEIGHT + ROW_GAP
-- The operation box stands on the card's centre: its top is the card's.
local OPER_PIVOT = { 0.5, 1 - CARD_HEIGHT / 2 / OPER_HEIGHT }
local card = node("heroitem", { size = { 180, CARD_HEIGHT }, tap = true,
  light("hero_box_light", "hero_item", { at = "center", size = { 180, CARD_HEIGHT } }),
  image("icon_new", "icon_new", { at = "top_left", pos = { 0, 6 }, size = { 64, 32 }, active = false }),
})

return page { title = "$hero_panel_title", close = "btn_exit",
  row("top_bar", { gap = 16,
    tabs("selecttab", { w = "fit", part("colour_tabs", { width = 130 }) }),
    button("btn_filter", "", { style = "blue", w = 120, image("img", "hero_card/btn_filtrate", { at = "center", size = 64 }) }),
  }),
  -- Down to the fruit store and the buttons at the screen's bottom, however tall the screen.
  node("content", { w = 1000, grow = true,
    node("herobox", { fill = true,
      image("listimage", "well", { fill = true }),
      node("herocontent", { fill = 10,
        with = { component "EmptyImage", component "RectMask2D",
          component("ScrollRect", { content = "./herolist", horizontal = false, vertical = true }) },
        list("herolist", { scroll = false, dynamic = true, gap = ROW_GAP, at = "top", w = 980,
          node("row", { size = { 980, CARD_HEIGHT }, list("list", { horizontal = true, scroll = false, gap = 10, at = "left", card }) }) }),
      }),
      -- The operation box over a tapped card, in a holder that the code lays over the card's row. The box hangs from
      -- the card's top, its head over the card's, and its buttons below the card.
      node("hero_oper_root", { fill = true,
        node("hero_oper", { size = { 220, OPER_HEIGHT }, pivot = OPER_PIVOT, active = false,
          image("plate", "plate", { fill = true }),
          image("bg", "common/head_color1", { at = "top", pos = { 0, -10 }, size = 172 }),
          picture("icon", "head_10101", { at = "top", pos = { 0, -16 }, size = 160 }),
          image("border", "common/bg_head_box1", { at = "top", pos = { 0, -10 }, size = 172 }),
          image("quality", "common/icon_quaility2_1", { at = "top_left", pos = { 28, -14 }, size = { 60, 40 } }),
          image("icon_zhenrong", "hero_card/icon_zhenrong", { at = "top_right", pos = { -28, -58 }, size = 36 }),
          node("star_info", { at = "top", pos = { 0, -150 }, size = { 160, 28 } }),
          text("level", "", { font = "small", color = "white", outline = true, at = "top", pos = { 0, -186 }, size = { 180, 30 } }),
          node("expbox", { at = "top", pos = { 0, -222 }, size = { 190, 36 },
            image("icon", "common/icon_fragment", { at = "left", size = 32 }),
            node("bar", { at = "right", size = { 150, 26 }, image("track", "bar_track", { fill = true }),
              image("slider", "bar_green", { fill = 3, with = { component("ClipSlider", { left = 0, right = 1 }) } }),
              text("percent", "", { font = "small", color = "white", outline = true, fill = true }) }) }),
          column("buttonlist", { at = "bottom", pos = { 0, 10 }, gap = 8,
            button("btn_info", "$hero_oper_info", { style = "blue", w = 190 }),
            button("btn_upstar", "$hero_oper_upstar", { style = "purple", w = 190 }),
            button("btn_mix", "$hero_oper_mix", { style = "purple", w = 190 }),
            button("btn_up", "$hero_oper_up", { style = "blue", w = 190,
              image("progress", "bar_green", { at = "bottom", pos = { 0, 4 }, size = { 170, 6 },
                with = { component("ClipSlider", { left = 0, right = 1 }) } }) }),
            button("btn_tupo", "$hero_oper_tupo", { style = "purple", w = 190 }),
          }),
        }),
      }),
    }),
    node("filter_menu", { at = "top_right", pos = { -10, -10 }, size = { 420, 600 }, active = false,
      image("bg", "plate", { fill = true }),
      part("menu_list", { name = "list", at = "top", pos = { 0, -20 }, w = 380 }),
    }),
  }),
  -- The extension button's square reaches past its plus, above and below the row too, so that the store's red dot,
  -- set 33 units in from its top right, stands on the plus's corner rather than over its middle.
  row("guoshi_info", { gap = 16, h = 64,
    image("icon", "common/icon_money_guoshi", { size = 56 }),
    -- The shared fruit bar: its fill takes the store's sprite, a full store's own.
    bar("btn_guoshi_exp", { w = 420, h = 44, tap = true, fill_name = "slider", style = "gold",
      text("percent", "", { fill = true, font = "small", color = "white", outline = true }) }),
    button("btn_guoshi_addmax", "", { sprite = "", color = "#ffffff00", w = 130, h = 130,
      image("icon", "common/btn_plus", { size = 64 }),
    }),
  }),
  row("buttons", { gap = 24,
    button("btn_edit", "$hero_panel_lineup", { style = "blue", w = 300 }),
    button("btn_reward", "$hero_panel_book", { style = "purple", w = 300 }),
  }),
}
