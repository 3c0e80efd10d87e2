-- The season track's window: the challenge tab, with three daily cards, five round cards and the wish card's stars, or
-- the closing layout that counts down to the next season; and the star track's tab, a row a level with its common and
-- bought rewards beside the bar of the player's stars, and the next showcased reward below.

local function badge()
  return node("number", { at = "top_right", size = 44, pos = { 6, 6 }, active = false,
    image("bg", "round", { fill = true, color = "#e0453a" }),
    text("Text", "", { fill = true, font = "small", outline = true }),
  })
end

-- A challenge card; its ribbon, progress and claim follow the card's state.
local function card(name, w, h)
  return node(name, { size = { w, h }, tap = true,
    image("bg_font", "lantu/bg_mission_card", { fill = true }),
    image("bg_finish", "lantu/bg_font_finish", { fill = true, active = false }),
    image("top", "lantu/title_arrtri1", { at = "top_left", size = 56 }),
    text("number", "", { at = "top_left", pos = { 4, -2 }, size = { 36, 36 }, font = "small", outline = true }),
    image("icon_times", "clock", { at = "top_right", pos = { -8, -8 }, size = 36, active = false }),
    text("title", "", { at = "top", pos = { 0, -14 }, size = { w - 80, 44 }, font = "small", color = "gold", shrink = true }),
    picture("icon", "lantu_card_daily", { at = "center", pos = { 0, 30 }, size = { 90, 90 } }),
    text("text", "", { at = "center", pos = { 0, -31 }, size = { w - 24, 44 }, font = 20, color = "dim", wrap = true }),
    text("text2", "", { at = "bottom", pos = { 0, 56 }, size = { w - 24, 36 }, font = "small", rich = true }),
    text("text4", "", { at = "bottom", pos = { 0, 40 }, size = { w - 24, 60 }, font = "small", color = "green", wrap = true,
      active = false }),
    bar("exp_bar", "", { at = "bottom", pos = { 0, 16 }, size = { w - 28, 32 }, fill_name = "slider",
      text("percent", "", { fill = true, font = "small", outline = true, shrink = true }),
    }),
    button("btn_get_reward", "", { at = "bottom", pos = { 0, 48 }, size = { w - 30, 64 }, style = "green", active = false,
      text("price", "", { fill = true, font = "small", rich = true, outline = true }),
    }),
    -- The stars a claim gave, over all else on the card's lower band: the count of the stars that fly from the card
    -- shows at its middle and rises from there, a line clear of this one.
    text("text3", "", { at = "center", pos = { 0, -120 }, size = { w, 80 }, font = "huge", color = "gold", outline = true,
      active = false }),
  })
end

-- The wish card: the stars through the current level, and the prompt to buy the second track.
local function wish_card()
  return node("wish_card", { size = { 980, 170 },
    image("bg", "card", { fill = true }),
    image("wish_icon", "round", { at = "left", pos = { 24, 0 }, size = 130, color = "#b58cff", solid = true, tap = true,
      text("Text", "#603", { fill = true, font = "huge", rich = true }),
    }),
    row("wish_star", { at = "left", pos = { 170, 30 }, gap = 12,
      text("label", "$lantu_wish_level", { size = { 150, 50 }, font = "small", color = "dim", align = "left" }),
      text("number", "", { size = { 110, 50 }, color = "gold", align = "left" }),
      text("percent", "", { size = { 160, 50 }, font = "small", align = "left" }),
    }),
    image("progress_bar", "white", { at = "left", pos = { 170, -24 }, size = { 560, 30 }, color = "gold",
      fields = { type = "Filled", fillMethod = "Horizontal", fillAmount = 0 } }),
    text("text1", "", { at = "left", pos = { 740, -24 }, size = { 200, 40 }, font = "small", align = "left" }),
    text("text2", "", { at = "right", pos = { -20, 40 }, size = { 200, 40 }, font = "small", active = false }),
    text("text3", "$lantu_wish_prompt", { at = "right", pos = { -20, 36 }, size = { 260, 50 }, font = "small", color = "gold",
      active = false }),
  })
end

local daily = {}
for k = 1, 3 do daily[k] = card("card" .. k, 300, 330) end
local round = {}
for k = 1, 5 do round[k] = card("mission_card" .. k, 300, 330) end

local tiaozhan = node("tiaozhan", { fill = true,
  node("content", { fill = true,
    column("state1", { fill = true, gap = 14, align = "top",
      column("top", { w = "wide", gap = 8,
        button("btn_title", "", { w = 940, h = 64, style = "blue",
          text("text", "", { fill = { 20, 4 }, font = "small", outline = true }),
        }),
        row("mission_list", { gap = 16, table.unpack(daily) }),
      }),
      grid("missions", { columns = 3, cell = { 300, 330 }, gap = 16, table.unpack(round) }),
      wish_card(),
    }),
    column("state2", { fill = true, gap = 40, align = "center", active = false,
      text("title", "$lantu_closing_title", { w = 900, h = 80, font = "heading", color = "gold" }),
      wish_card(),
      row("times", { bg = "well", pad = { 24, 12 }, image("icon", "clock", { size = 40 }),
        text("text", "", { w = 700, font = "small" }) }),
    }),
  }),
})

local reward_row = item { size = { 940, 180 },
  node("wish_star", { at = "left", pos = { 20, 0 }, size = { 150, 150 }, tap = true,
    image("bg", "round", { fill = true, color = "#3b3160", solid = true }),
    text("number", "", { fill = true, font = "heading", color = "gold", outline = true }),
  }),
  part("item_box", { name = "normal_item", at = "left", pos = { 290, 0 } }),
  image("state_get1", "check", { at = "left", pos = { 390, -40 }, size = 56, active = false }),
  part("item_box", { name = "advance_item", at = "left", pos = { 620, 0 } }),
  image("state_get2", "check", { at = "left", pos = { 720, -40 }, size = 56, active = false }),
  image("lock", "main_city/icon_lock", { at = "left", pos = { 670, 0 }, size = 60, solid = true, tap = true }),
}

-- The next showcased reward beyond the rows in view.
local function tips_info(label)
  return row("tips_info", { gap = 16,
    text("label", label, { w = 420, font = "small", wrap = true }),
    node("wish_star", { size = { 110, 60 }, text("number", "", { fill = true, color = "gold" }) }),
    part("item_box", { name = "advance_item" }),
  })
end

local reward = node("reward", { fill = true, active = false,
  node("content", { fill = true,
    row("titles", { at = "top", size = { 940, 70 },
      text("title_left", "$lantu_reward_common", { w = 460, h = 70, color = "gold" }),
      node("title_right", { w = 460, h = 70, tap = true,
        text("text", "", { fill = true, color = "gold" }),
        image("lock", "main_city/icon_lock", { at = "right", size = 50, solid = true, tap = true }),
      }),
    }),
    scroll("content", { view = "scroll_rect", fill = { 30, 80, 30, 290 }, gap = 8,
      -- Down the rows' star column, which lies 95 units into the centred rows whatever the screen's width.
      image("progress_bar", "bar_track", { at = "top", pos = { -375, 0 }, size = { 24, 1000 },
        image("img", "bar_gold", { at = "top", size = { 16, 0 } }),
      }),
      list("item_list", { scroll = false, gap = 8, reward_row }),
    }),
  }),
  node("bottom", { at = "bottom", w = "wide", h = 170,
    row("state1", { fill = true, bg = "well", active = false, tips_info("$lantu_reward_bottom_near") }),
    row("state2", { fill = true, bg = "well", active = false, text("text", "$lantu_reward_bottom_done", { font = "small" }) }),
    row("state3", { fill = true, bg = "well", active = false, tips_info("$lantu_reward_bottom_next") }),
  }),
  button("btn_maiduan", "$lantu_reward_buy", { at = "bottom_right", pos = { -20, 180 }, size = { 260, 90 } }),
})

return page { close = "btn_exit",
  row("title", { gap = 16,
    text("Text", "$lantu_title", { font = "title", color = "gold" }),
    button("btn_tip", "?", { size = { 70, 70 }, style = "blue" }),
  }),
  row("time_info", { bg = "well", pad = { 20, 8 }, text("text", "", { w = 800, font = "small", shrink = true }) }),
  tabs("tap_group", { w = "wide", h = 100,
    tab("tiaozhan", "$lantu_tab_tiaozhan", { w = 400 }),
    tab("reward", "$lantu_tab_reward", { w = 400, badge() }),
  }),
  node("viewstack", { w = "wide", grow = true, with = { component("ViewStack", { toggleGroup = ref "tap_group" }) },
    tiaozhan, reward,
  }),
}
