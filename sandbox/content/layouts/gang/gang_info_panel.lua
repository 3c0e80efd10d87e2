-- The player's guild: a row of tabs over their pages, the guild's info and members here, the bosses, the expeditions
-- and the war in their own parts, and the guild's chat strip under the first two.
local count_badge = node("number", { at = "top_right", pos = { 6, 6 }, size = 44, active = false,
  image("bg", "round", { fill = true, color = "#e0453a" }),
  text("Text", "", { fill = true, font = "small", outline = true }),
})
-- At the other corner, since the war's tab may wear both.
local dot = image("number1", "round", { at = "top_left", pos = { 10, 4 }, size = 26, color = "#e0453a", active = false })

local function guild_tab(name, label, badge, plain_dot)
  return tab(name, label, { w = 150, font = "small", on = name == "gang_info", badge, plain_dot })
end

local function info(name, label, x, y, value)
  return row(name, { at = "top_left", pos = { x, y }, gap = 8,
    text("label", label, { font = "small", color = "dim" }),
    value or text("Text", "", { w = 220, align = "left", font = "small" }) })
end

local function officer(name, label, style, badge)
  return button(name, label, { style = style or "blue", w = 250, h = 90, font = "small", badge })
end

local info_page = node("gang_info", { fill = true,
  image("card", "card", { at = "top", w = "wide", h = 470, solid = true,
    image("flag", "common/img_gang_flag1", { at = "top_left", pos = { 30, -30 }, size = { 150, 180 }, tap = true }),
    text("title", "", { at = "top_left", pos = { 210, -30 }, size = { 520, 60 }, align = "left", font = "heading", color = "gold" }),
    info("info1", "$gang_list_members", 210, -100),
    info("info2", "$gang_list_prestige", 210, -145, node("gang_prestige", { size = { 140, 40 },
      text("Text", "", { fill = true, align = "left", font = "small" }) })),
    button("btn_tips", "?", { at = "top_left", pos = { 470, -136 }, size = 56, style = "blue", font = "small" }),
    info("info3", "$gang_list_stars", 210, -190),
    node("info4", { at = "top_left", pos = { 210, -235 }, size = { 560, 40 },
      text("Text", "", { fill = true, align = "left", font = "small", color = "dim" }) }),
    node("info5", { at = "top_left", pos = { 210, -280 }, size = { 560, 40 },
      text("Text", "", { fill = true, align = "left", font = "small", color = "dim" }) }),
    node("info", { at = "bottom", pos = { 0, 24 }, size = { 880, 120 },
      input("gang_notice", "$gang_main_notice_hint", { fill = true, limit = 64, lines = 2 }),
      node("btn_notice", { fill = true, tap = true }),
    }),
    button("btn_successor", "$gang_main_successor", { at = "top_right", pos = { -24, -24 }, style = "green", w = 230, h = 80, font = "small", active = false }),
  }),
  column("buttons", { at = "top", pos = { 0, -500 }, gap = 18,
    row("line1", { gap = 18,
      officer("btn_invite_list", "$gang_main_invite_list", "blue", count_badge),
      officer("btn_gang_message", "$gang_main_gang_message"),
      officer("btn_world_invite", "$gang_main_world_invite"),
      officer("btn_setup", "$gang_main_setup") }),
    row("line2", { gap = 18,
      officer("btn_gang_toplist", "$gang_main_toplist"),
      officer("btn_gang_check", "$gang_main_check"),
      officer("btn_get_away", "$gang_main_get_away", "red") }),
  }),
})

local member_page = node("gang_member", { fill = true, active = false,
  list("content", { view = "scroll", dynamic = true, fill = { 0, 0, 0, 0 }, gap = 8, part("gang_member_row") }),
})

return page { title = "$gang_main_title", close = "btn_exit", atlases = { "common" },
  -- The whole window, which the guild boss's guide points at.
  node("common_bg", { fill = true }),
  tabs("tags", { gap = 4,
    guild_tab("gang_info", "$gang_tab_info"),
    guild_tab("gang_member", "$gang_tab_member"),
    guild_tab("gang_boss", "$gang_tab_boss"),
    guild_tab("gang_boss2", "$gang_tab_boss2", count_badge),
    guild_tab("gang_expedition", "$gang_tab_expedition", count_badge),
    guild_tab("gang_pvp", "$gang_tab_pvp", count_badge, dot),
  }),
  node("viewstack", { w = "wide", grow = true, with = { component("ViewStack", { toggleGroup = ref "tags" }) },
    info_page,
    member_page,
    -- Before the bosses' pages, whose "bottom" would else come first to a search of the whole window.
    part("gang_expedition_page", { name = "gang_expedition", fill = true, active = false }),
    part("gang_boss_page", { name = "gang_boss", fill = true, active = false }),
    part("gang_boss2_page", { name = "gang_boss2", fill = true, active = false }),
    part("gang_pvp_page", { name = "gang_pvp", fill = true, active = false }),
  }),
  node("bottom_info", { w = "wide", h = 110,
    part("chat_info", { at = "center", size = { 900, 100 } }),
  }),
}
