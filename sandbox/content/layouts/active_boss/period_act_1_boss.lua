-- An activity's boss: the three difficulties, the boss in its room over its picture with its stars, health, last
-- killer and the activity's time, the drifting damage lines, the top of the point board or, before the boss opens,
-- its tip and the heroes that suit it, and the tickets, the stars' table, the board, the slayers and the fight.
local function label(name, value, options) return text(name, value, { font = "small", color = "white", outline = true }, options or {}) end

local stars = {}
for index = 1, 10 do stars[index] = image("star" .. index, "hero_star_icon/img_star1", { size = 44 }) end

local entry = part("boss_board_entry", { bg = "common/bg_common11" })

local suited = image("suited_hero", "common2/hero_head1", { size = 110, solid = true, tap = true,
  picture("icon", "head_10101", { fill = 8 }),
  image("icon_pz", "common/icon_quaility2_1", { at = "top_left", size = { 40, 26 } }),
})

return page { title = "$active_boss_title", close = "btn_exit", atlases = { "common2", "gang", "hero_star_icon" },
  tabs("tap_group", { w = "wide", h = 96,
    tab("level1", "$active_boss_level1"), tab("level2", "$active_boss_level2"), tab("level3", "$active_boss_level3"),
  }),
  node("monster_info", { size = { 1000, 860 },
    picture("bg", "bg_12201", { fill = true }),
    -- The boss's model stands in the room, drawn here.
    picture("raw_img", { at = "top", pos = { 0, -80 }, size = { 700, 560 }, active = false }),
    text("boss_name", "", { at = "top", pos = { 0, -14 }, font = "title", color = "gold", outline = true }),
    row("starbox", { at = "top", pos = { 0, -80 }, gap = 2, stars }),
    button("btn_tips", "?", { at = "top_right", pos = { -16, -16 }, size = 84, style = "blue" }),
    part("danmu", { name = "chat_box", at = "top", pos = { 0, -140 } }),
    node("time_info", { at = "top_left", pos = { 16, -16 }, size = { 260, 60 },
      text("tips", "$active_boss_not_open", { fill = true, font = "small", color = "gold", outline = true, active = false }) }),
    label("jisha_player", "", { at = "bottom", pos = { 0, 130 }, size = { 940, 44 }, active = false,
      label("Text", "", { at = "bottom", pos = { 0, -44 }, size = { 940, 40 }, color = "gold" }) }),
    part("boss_hp_progress", { at = "bottom", pos = { 0, 10 } }),
  }),
  node("jisha_info", { w = 980, grow = true,
    node("scroll_rect_info", { fill = true, list("content", { fill = true, gap = 8, entry }) }),
    node("tips_info", { fill = true, active = false,
      node("scroll_rect_text", { at = "top", size = { 940, 200 },
        text("Text", "", { fill = 12, font = "small", align = "left", wrap = true }) }),
      column("hero_info", { at = "bottom", pos = { 0, 10 }, gap = 8,
        text("title", "$active_boss_suited", { font = "small", color = "gold" }),
        list("hero_list", { horizontal = true, scroll = false, gap = 10, w = 940, h = 120, suited }),
      }),
    }),
  }),
  column("bottom", { gap = 12,
    row("number", { gap = 20,
      text("money", "", { font = "body", color = "gold", rich = true }),
      text("times", "", { font = "small", color = "dim", active = false }),
    }),
    row { gap = 16,
      -- The grade sits on the corner, above the label, which fills the button at the narrow shapes.
      button("btn_toplist", "$active_boss_toplist", { style = "blue", w = 220,
        image("icon_quality", "common/icon_quaility2_1", { at = "top_left", pos = { -16, 28 }, size = { 60, 40 }, active = false }),
      }),
      button("btn_star_up", "$active_boss_stars", { style = "purple", w = 200 }),
      button("btn_killer", "$active_boss_killers", { style = "purple", w = 200 }),
      button("btn_tiaozhan", "$active_boss_fight", { w = 280 }),
    },
  }),
}
