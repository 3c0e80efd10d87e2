-- The player's season record: the score with grade and rank, and two tabs, the attacks made and the defences fought,
-- each tab showing its season's score; the defence tab shows today's grade and the defence line-up.
local function side_row(name, extra)
  return item(name .. "_row", { size = { 940, 170 },
    part("role_head", { name = "head", size = 120, tap = true, at = "left", pos = { 16, 0 } }),
    text("name", "", { at = "top_left", pos = { 156, -22 }, size = { 380, 44 }, font = "body", color = "gold", align = "left", shrink = true }),
    text("time", "", { at = "bottom_left", pos = { 156, 24 }, size = { 400, 40 }, font = "small", color = "dim", align = "left" }),
    node("result", { at = "right", pos = { -30, 20 }, size = { 200, 110 },
      image("pic_win", "championships/icon_win2", { at = "top", size = 64, active = false }),
      text("text_result", "", { at = "bottom", size = { 200, 40 }, font = "body" }),
    }),
    text("number", "", { at = "right", pos = { -250, 20 }, size = { 140, 50 }, font = "heading", color = "gold", active = false }),
    extra,
  })
end

local attack_row = side_row("attack")
local guard_row = side_row("guard", {
  -- On the name's line: a held defence's score box takes the line below.
  button("btn_replay", "$championship_replay", { style = "blue", at = "top_right", pos = { -250, -14 }, w = 150, h = 56, font = "small", active = false }),
  button("score_info", "", { sprite = "well", at = "bottom", pos = { 60, 12 }, size = { 300, 56 }, active = false,
    text("number", "", { at = "left", pos = { 12, 0 }, size = { 110, 48 }, font = "body", color = "gold", align = "left" }),
    text("info", "", { at = "right", pos = { -8, 0 }, size = { 170, 48 }, font = 18, align = "right", shrink = true }),
  }),
})

-- The tab's own label, the defence's grade, is a badge in its top right corner, clear of the title and the score.
local function tab_of(name, label)
  return tab(name, "", { w = 440, h = 150, font = "heading", label_fill = { 330, 8, 14, 96 },
    text("title", label, { at = "top", pos = { 0, -12 }, size = { 400, 44 }, font = "body" }),
    text("Text1", "", { at = "bottom", pos = { 0, 14 }, size = { 400, 44 }, font = "heading", color = "gold" }),
    text("Text2", "", { at = "bottom", pos = { 0, 14 }, size = { 400, 44 }, font = "heading", color = "gold", active = false }),
  })
end

return page { title = "$championship_record_title", close = "btn_exit",
  row("standing", { gap = 30,
    row("score", { gap = 12, text("Text", "$championship_score", { font = "body" }), text("score", "", { font = "title", color = "gold" }) }),
    text("Text", "", { font = "body", rich = true, w = 520, align = "left" }),
  }),
  tabs("tap_group", { tab_of("attack", "$championship_tab_attack"), tab_of("guard", "$championship_tab_guard") }),
  node("viewstack", { w = 980, grow = true, with = { component("ViewStack", { toggleGroup = ref "tap_group" }) },
    node("attack", { fill = true,
      text("no_info", "$championship_record_none", { fill = true, font = "body", color = "dim" }),
      node("scroll_attack_item", { fill = true, list("content", { fill = true, gap = 10, dynamic = true, attack_row }) }),
    }),
    node("guard", { fill = true, active = false,
      column { at = "top", gap = 10, w = 960,
        -- The line-up's power, and the defences held and lost over the season.
        row("record_info", { gap = 20,
          row("power", { gap = 8, image("icon", "hero_card/icon_pmw", { size = 40 }), text("Text", "", { font = "body", color = "gold" }) }),
          text("Text", "", { font = "body", w = 520, align = "left" }),
        }),
        list("teamlist", { horizontal = true, scroll = false, gap = 12, w = "fit", h = 180, part("championship_hero", { name = "hero" }) }),
        row("appraise_info", { gap = 16,
          image("icon", "championships/jifen_info3", { size = 72, text("Text", "", { fill = true, font = "heading", outline = true }) }),
          text("Text2", "", { font = "small", w = 700, align = "left", wrap = true }),
        }),
      },
      -- Below the defence's line-up and grade, down to the window's foot.
      node("no_info", { fill = { 10, 320, 10, 0 }, text("Text", "$championship_record_none", { fill = true, font = "body", color = "dim" }) }),
      node("scroll_guard_item", { fill = { 10, 320, 10, 0 }, list("content", { fill = true, gap = 10, dynamic = true, guard_row }) }),
    }),
  }),
}
