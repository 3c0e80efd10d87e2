-- The main screen: every part sits on its own node, and the nine that replay their entrance have a clip.
local function appear(name)
  return { component "CanvasGroup", plays(clip(name, { tracks = { { path = "", component = "CanvasGroup", property = "alpha", keys = { { 0, 0 }, { 0.35, 1 } } } } })) }
end

-- The height of one line of small text: a text that would wrap beyond it shrinks instead, so that a long caption or
-- countdown stays on one line rather than running into the next button.
local ONE_LINE = 36

-- A bar's button: its picture, caption and countdown, as wide as a bar's cell. `feet` gives the heights of the caption
-- and of the countdown above the button's foot.
local function icon(name, caption, size, extra, feet)
  size, feet = size or 140, feet or { 24, -6 }
  local w = math.max(size + 30, 146)
  return node(name, { size = { size, size + 24 }, tap = true,
    -- The reward addition's icon is the picture of its row, the gift list's that of its activity.
    (name == "addition_award" or name == "gift_list") and picture("icon", { at = "top", size = size - 20 })
      or image("icon", "mainui/" .. name, { at = "top", size = size - 20 }),
    text("text", caption, { at = "bottom", pos = { 0, feet[1] }, w = w, font = "small", outline = true, shrink = true, h = ONE_LINE }),
    text("timer", { at = "bottom", pos = { 0, feet[2] }, w = w, font = "small", color = "gold", outline = true, shrink = true, h = ONE_LINE }),
    extra,
  })
end

-- A top right cell, which its button fills, holds the picture, the caption below it and a countdown that may shrink
-- into two lines, such as the exchange shop's "Closes in"; two lines stand a little taller than the line's height.
local TOP_RIGHT_CELL, TOP_RIGHT_FEET = { 150, 168 }, { 52, 10 }

-- The height under a building team's picture that its countdown of two lines takes.
local TEAM_TEXT = 78

local function team(name)
  return node(name, { size = 130, tap = true,
    image("icon", "plate", { fill = true, image("pic", "mainui/builder", { size = 84,
      with = { plays(clip("icon_pic_rot", { wrap = "Loop", tracks = { { path = "", property = "rotation.z", keys = { { 0, 0 }, { 1, -360 } } } } })) } }) }),
    image("lock", "mainui/lock", { at = "bottom_right", size = 56 }),
    -- Two lines under the picture, as wide as the bar, which stands at the screen's edge.
    text("Text", { at = "bottom", pos = { 0, -TEAM_TEXT }, w = 160, h = TEAM_TEXT - 6, font = "small", color = "gold", outline = true, wrap = true, shrink = true }),
  })
end

-- The summons' gauge stands under the picture.
local top_right = part("top_right_icons", { feet = TOP_RIGHT_FEET, gauge = TOP_RIGHT_FEET[1] + ONE_LINE })

-- The season track's count of what waits to be claimed, in place of its plain dot.
local count_badge = node("number", { at = "top_right", size = 44, active = false,
  image("bg", "round", { fill = true, color = "#e0453a" }),
  text("Text", { fill = true, font = "small", outline = true }),
})

local left_bottom = {}
for _, entry in ipairs {
  { "lantu", "$mainui_lantu" }, { "activity_gift", "$mainui_activity_gift" }, { "ads_gift", "$mainui_ads_gift" },
  { "day_gift", "$mainui_day_gift" }, { "multi_gift", "$mainui_multi_gift" }, { "chargeachieve", "$mainui_chargeachieve" },
  { "gift_list", "$mainui_gift_list" },
} do left_bottom[#left_bottom + 1] = icon(entry[1], entry[2], 120, entry[1] == "lantu" and count_badge or nil) end

local bottom = {}
for _, entry in ipairs {
  { "friend", "$mainui_friend" }, { "task", "$mainui_task" }, { "gang", "$mainui_gang" }, { "risk", "$mainui_risk" },
  { "shop", "$mainui_shop" }, { "mail", "$mainui_mail" }, { "tiplist", "$mainui_tiplist" }, { "bag", "$mainui_bag" },
} do bottom[#bottom + 1] = icon(entry[1], entry[2], entry[1] == "risk" and 170 or 130) end

-- The pin lies by the head picture, at the box's top right.
local head = node("head", { at = "top_left", pos = { 20, -20 }, size = { 420, 170 },
  image("icon_bg", "cell", { at = "left", size = 160 }),
  -- The default head, which the role's own replaces once it is known.
  picture("icon", "head_11101", { at = "left", pos = { 10, 0 }, size = 140 }),
  -- The picture's frame, whose top right corner takes the red dot of what waits in the role window; the level and its
  -- bar lie beside it.
  node("head", { at = "left", size = { 160, 170 }, tap = true,
    image("border", "common/bg_head", { at = "left", size = 160 }),
    image("icon_pin", "mainui/sign", { at = "left", pos = { 120, 56 }, size = 48, active = false }),
    image("level_bg", "round", { at = "left", pos = { 120, -56 }, size = 56, color = "#140f24d0" }),
    text("level", { at = "left", pos = { 120, -56 }, size = 56, font = "small", outline = true }),
    image("slider_bg", "bar_track", { at = "left", pos = { 176, -40 }, size = { 230, 28 } }),
    image("slider", "white", { at = "left", pos = { 180, -40 }, size = { 222, 20 }, color = "gold", fields = { type = "Filled", fillMethod = "Horizontal" } }),
  }),
  text("cid", { at = "left", pos = { 180, 20 }, w = 230, font = "small", color = "dim", align = "left" }),
  -- Where the experience of a claimed task flies to.
  node("expbar", { at = "left", pos = { 180, -40 }, size = { 222, 20 } }),
})

return screen {
  -- As wide as the screen, so that the head and the money bar keep the margins of the bars below them.
  node("top", { at = "top", size = { "wide", 210 }, with = appear("mainui_top_show"),
    head,
    part("money_bar", { at = "top_right", pos = { -14, -20 }, scale = 0.6 }),
  }),
  -- The addition award stands beside the daily tasks, clear of the building teams below them.
  node("topleft", { at = "top_left", pos = { 20, -230 }, size = { 460, 160 }, with = appear("mainui_topleft_show"),
    part("daily_task_strip", { at = "top_left", size = { 300, 140 } }),
    node("addition_item", { at = "top_left", pos = { 316, 0 }, size = { 140, 160 },
      node("item1", { fill = true, tap = true, active = false,
        image("icon", "mainui/bonus", { at = "top", size = 110 }),
        text("Text", { at = "bottom", w = 200, font = "small", color = "gold", outline = true, shrink = true }),
      }),
    }),
  }),
  -- Two columns, so that a full bar of eight rows stays above the bottom bar.
  node("scroll_rect_topright", { at = "top_right", pos = { -20, -230 }, size = { 304, 8 * (TOP_RIGHT_CELL[2] + 4) },
    node("topright", { fill = true,
      grid("topright", { at = "top_right", columns = 2, cell = TOP_RIGHT_CELL, gap = 4, align = "top_right", top_right }) }),
  }),
  -- The running activities' entrances: a third column of the top right bar's cells, at its left, so that a countdown
  -- of two lines stays above the entrance below as the bar's do.
  node("topright", { at = "top_right", pos = { -328, -230 }, size = { TOP_RIGHT_CELL[1], 4 * (TOP_RIGHT_CELL[2] + 4) },
    with = appear("mainui_topright_show"),
    list("list", { at = "top", scroll = false, gap = 4, node("item", { size = TOP_RIGHT_CELL, tap = true,
      image("icon", "mainui/act_festival", { at = "top", size = 80 }),
      text("text", { at = "bottom", pos = { 0, TOP_RIGHT_FEET[1] }, w = 146, font = "small", outline = true, shrink = true, h = ONE_LINE }),
      text("timer", { at = "bottom", pos = { 0, TOP_RIGHT_FEET[2] }, w = 146, font = "small", color = "gold", outline = true, shrink = true, h = ONE_LINE }),
      -- At the picture's top right corner.
      image("redflag", "flag_red_dot", { at = "top", pos = { 40, 0 }, size = 40 }),
    }) }),
  }),
  node("downright", { at = "bottom_right", pos = { -20, 520 }, size = 10, with = appear("mainui_downright_show"), node "content" }),
  -- Two columns, so that a full bar stays below the building teams.
  node("leftbottom", { at = "bottom_left", pos = { 20, 520 }, size = { 300, 1000 }, with = appear("mainui_leftbottom_show"),
    grid("icons", { at = "bottom_left", columns = 2, cell = { 150, 144 }, gap = 4, left_bottom }),
  }),
  -- The two teams, each with its countdown under it, between the top left bar and a full bottom left bar.
  node("building_team", { at = "left", pos = { 0, 370 }, size = { 170, 2 * (130 + TEAM_TEXT) }, with = appear("mainui_building_team_show"),
    node("content", { fill = true, with = { plays(
        clip("building_team_show", { tracks = { { path = "", property = "anchored_position.x", ease = "smooth", keys = { { 0, -150 }, { 0.25, 0 } } } } }),
        clip("building_team_hide", { tracks = { { path = "", property = "anchored_position.x", ease = "smooth", keys = { { 0, 0 }, { 0.25, -150 } } } } })) },
      column("item_list", { at = "top", gap = TEAM_TEXT, team "item1", team "item2" }),
    }),
    -- Beside the second team's picture, clear of its countdown.
    button("arrow", "", { sprite = "mainui/arrow", at = "bottom_right", pos = { 46, TEAM_TEXT + 33 }, size = 64 }),
  }),
  node("second_building_team", { at = "left", pos = { 0, -260 }, size = { 170, 170 }, with = appear("mainui_second_team_show"),
    node("navigation_list", { fill = true, with = appear("mainui_navigation_show"),
      node("item", { size = { 150, 170 }, tap = true,
        image("icon", "mainui/team", { at = "top", size = 110 }),
        text("Text", { at = "bottom", w = 200, font = "small", color = "gold", outline = true, shrink = true }),
      }),
    }),
    node("startpos", { size = 10 }),
    image("bg_black", "white", { size = { 4000, 4000 }, color = "shade", active = false }),
    text("team_get_tips", { pos = { 540, 0 }, w = 900, font = "heading", color = "gold", outline = true, active = false }),
  }),
  -- The two at the foot as wide as the screen, so that the town never shows past the bar's ends and the task and chat
  -- strips keep to the screen's sides; the menu keeps to the middle.
  node("bottom_info", { at = "bottom", pos = { 0, 250 }, size = { "wide", 110 },
    part("task_list", { at = "left", pos = { 20, 0 }, size = { 620, 100 }, with = appear("mainui_tasklist_show") }),
    part("chat_info", { at = "right", pos = { -10, 0 }, size = { 420, 100 } }),
  }),
  node("bottom", { at = "bottom", size = { "wide", 240 }, with = appear("mainui_bottom_show"),
    image("bg1", "plate", { at = "bottom", size = { "wide", 200 } }),
    image("bg2", "divider", { at = "top", pos = { 0, -40 }, w = "wide" }),
    -- The adventure's larger picture rises above the others, and every caption keeps to one line at the foot.
    row("menu", { at = "bottom", pos = { 0, 12 }, gap = 2, align = "bottom", bottom }),
  }),
  node("downarrow", { at = "bottom", pos = { 0, 360 }, size = 10, node "content" }),
}
