-- The shop window: a tab for each page, the page under "content" of the tab's name, and the money bar. The shop page
-- holds the fixed goods in groups by arena tier and the random goods with their countdown and refresh; the two fund
-- pages list their goals. The store's products and the gift packs have pages of their own.
-- The six tabs share the row, so that the last stays on a narrow screen.
local function tab_of(name, label) return tab(name, label) end

-- One arena tier's goods: the tier's banner and lock, and the goods in a grid as wide as its columns, which a tier of
-- fewer goods fills from its first. The banners and the page's headings keep to the grid's edges, which a wide screen
-- moves in from the page's.
local COLUMNS, CELL, GAP = 4, { 220, 300 }, 14
local GRID_WIDTH = COLUMNS * CELL[1] + (COLUMNS - 1) * GAP
local function goods(name, kind)
  return list(name, { scroll = false, gap = 18, align = "top" },
    column("itemlistcontent_" .. kind, { w = GRID_WIDTH, gap = 10,
      node("arena_info", { w = "wide", h = 70, active = false,
        image("title", "shop/title_arena1", { at = "left", size = { 320, 64 },
          text("Text", { fill = { 16, 4 }, color = "white", outline = true }) }),
        row("unlock_tips", { at = "right", active = false, text("Text", { font = "small", color = "red" }) }),
      }),
      list("itemlist", { scroll = false, columns = COLUMNS, cell = CELL, gap = GAP, align = "top_left",
        w = GRID_WIDTH }, part("shop_item", { name = "shopitem_" .. kind })),
    }))
end

local shop_page = node("menu_shop", { fill = true,
  row("topbox", { at = "top", w = "wide", h = 90, gap = 20,
    node("tipbox", { size = { 300, 80 }, text("Text", { fill = true, font = "small" }) }),
    text("timeout", "", { grow = true, align = "left" }),
    button("btn_refresh", "$shop_refresh", { style = "blue", w = 280,
      text("num", "", { at = "bottom_right", pos = { -14, 4 }, font = 22, color = "white" }) }),
  }),
  -- Below the stock's row, down to the screen's bottom, however tall the screen.
  scroll("box", { view = "scroll", fill = { 0, 100, 0, 20 }, gap = 18, pad = { 12, 12 },
    text("base_title", "$shop_title_basic", { font = "heading", color = "gold", align = "left", w = GRID_WIDTH }),
    goods("base_list", "base"),
    text("limit_title", "$shop_title_random", { font = "heading", color = "gold", align = "left", w = GRID_WIDTH }),
    goods("limit_list", "limit"),
  }),
  -- A head pin on the player's own head, moved beside the pin's cell.
  node("pin_check_info", { size = { 260, 260 }, tap = true, active = false,
    image("bg", "plate", { fill = true }),
    node("head", { at = "center", size = 200,
      picture("icon", "head_11101", { fill = 14 }),
      image("border", "common/bg_head", { fill = true }),
      image("icon_pin", "common2/blank", { at = "top_right", size = 70 }),
    }),
  }),
})

-- The month-card page: the plus card's item (the normal card's and the gold bag's stay hidden), a tip and the invite.
local function card_line(name) return text(name, "", { font = "small", align = "left", w = 225, shrink = true }) end
local function card_list()
  return row("text_list", { gap = 12, card_line("moshi"), card_line("fuwen"), card_line("coin"), card_line("build") })
end

local month_page = node("menu_yueka", { fill = true, active = false,
  column { at = "top", w = "wide", gap = 16,
    node("yueka_item", { size = { 900, 10 }, active = false }),
    column("yueka_item_plus", { w = 980, gap = 14, bg = "card", pad = { 24, 20 },
      row { w = "wide", gap = 16,
        node("icon_yueka", { size = 160, picture("bg", "21010032", { fill = true }) }),
        column { grow = true, gap = 8, align = "left",
          text("title", "", { font = "title", color = "gold", align = "left" }),
          row { gap = 8, image("icon_clock", "clock", { size = 36, active = false }), text("times", "", { font = "small" }) },
        },
        picture("icon_months", "icon_monhts1", { size = 100, tap = true }),
      },
      column("yueka_info", { w = "wide", gap = 10,
        column("info1", { w = "wide", gap = 6, row("title1", { text("Text", "", { color = "dim" }) }), card_list() }),
        column("info2", { w = "wide", gap = 6, row("title2", { text("Text", "", { color = "dim" }) }), card_list() }),
        row("info3", { text("Text", "", { color = "green" }) }),
      }),
      column("intro_box", { w = "wide", gap = 6,
        text("Text1", "", { w = 920, wrap = true, font = "small" }),
        text("Text2", "", { w = 920, wrap = true, font = "small", color = "dim" }),
      }),
      button("btn_get", "", { w = 400 }),
    }),
    node("gold_bag_item", { size = { 900, 10 }, active = false }),
    row("tipbox", { w = 980, bg = "well", pad = { 20, 12 }, text("Text", "", { font = "small", wrap = true, w = 920 }) }),
    row("friend_invite_tips", { gap = 20, active = false,
      text("Text", "$month_invite_tip", { font = "small" }), button("btn_go_invite", "$month_invite_go", { style = "blue", w = 220 }) }),
  },
})

local function fund_page(name)
  return node(name, { fill = true,
    column { fill = { 0, 0, 0, 20 }, gap = 14,
      text("title", "", { font = "title", color = "gold" }),
      text("Text", "", { w = 900, wrap = true }),
      button("btn_get", "", { w = 360 }),
      -- The goals run down to the screen's bottom, however tall the screen.
      list("fund_list", { view = "scroll_rect_info", grow = true, gap = 12 },
        item("taskitem_" .. name, { h = 170, gap = 20,
          node("item", { size = 130, part("item_box", { name = "itembox", fill = true }) }),
          text("Text", "", { grow = true, align = "left", wrap = true }),
          node("state", { size = { 220, 100 },
            button("btn_get", "$fund_get", { fill = true }),
            image("get", "check", { at = "center", size = 80, active = false }),
          }),
        })),
    },
  })
end

return page { title = "$shop_title", close = "btn_exit",
  part("money_bar"),
  node("tabbar", { w = "wide", h = 110,
    tabs("menulist", { fill = true,
      tab_of("menu_shop", "$shop_tab_shop"), tab_of("menu_charge", "$shop_tab_charge"),
      tab_of("menu_gift", "$shop_tab_gift"), tab_of("menu_yueka", "$shop_tab_month"),
      tab_of("menu_fund1", "$shop_tab_fund1"), tab_of("menu_fund2", "$shop_tab_fund2"),
    }),
  }),
  -- Each page fills what the tabs leave of the screen.
  node("content", { w = "wide", grow = true, with = { component("ViewStack", { toggleGroup = ref "menulist" }) },
    shop_page,
    node("menu_charge", { fill = true, active = false, part("shop_charge_page", { fill = true }) }),
    part("gift_page", { active = false }),
    month_page,
    fund_page("menu_fund1"),
    fund_page("menu_fund2"),
  }),
}
