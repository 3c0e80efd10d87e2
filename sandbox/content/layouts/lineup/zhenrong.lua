-- The line-up editor: the line-ups as a strip that swipes, five positions each, their tabs and name above, the hero
-- picker below, and the fight button.
local equipments = {}
for slot = 1, 5 do
  equipments[#equipments + 1] = node("equipment" .. slot, { size = { 180, 150 },
    node("equipment", { fill = true, tap = true,
      part("item_box", { name = "itembox", tap = false, at = "center" }),
      image("add", "hero_zhenrong/bg_team0", { at = "center", size = 110, active = false, with = { component "AlphaChangeAnim" } }),
    }),
    -- A piece that the slot could wear.
    image("flag", "round", { at = "top_right", size = 32, color = "red", active = false }),
  })
end

local scrolls = {}
for slot = 1, 4 do
  scrolls[#scrolls + 1] = image("juanzhouitem" .. slot, "hero_zhenrong/bg_item_empty", { size = 120, tap = true,
    picture("icon", { fill = 14, active = false }),
    image("add", "hero_zhenrong/bg_team0", { fill = 24, active = false }),
    text("number", "", { at = "bottom_right", pos = { -8, 4 }, font = "small", outline = true }),
  })
end

local enemies = {}
for position = 1, 5 do
  enemies[#enemies + 1] = column("enemyitem" .. position, { gap = 8,
    node("hero_card", { size = 170,
      image("bg", "common/head_color1", { fill = true }),
      picture("hero_image", "head_10101", { fill = 8 }),
      image("border", "common/bg_head_box1", { fill = true }),
      image("quality", "common/icon_quaility2_1", { at = "top_left", size = { 54, 36 } }),
      text("level", "", { at = "bottom_left", pos = { 8, 6 }, font = "small", outline = true, align = "left", size = { 150, 30 } }),
      -- An enemy's health, as a mode's line-up gives it: the hit points left and their share.
      bar("hp_info", { at = "bottom", pos = { 0, -20 }, w = 160, h = 18, fill_name = "slider",
        text("value", "", { fill = true, font = 16, color = "white", outline = true }) }),
    }),
    node("enemy_equipment", { size = 150, tap = true,
      part("item_box", { name = "itembox", tap = false, at = "center" }),
      image("add", "hero_zhenrong/bg_team0", { at = "center", size = 100, active = false }),
    }),
  })
end

local elements = {}
for index = 1, 5 do elements[index] = image("item_" .. index, "common/icon_element" .. index, { size = 56 }) end

local flyicons = {}
for index = 1, 5 do flyicons[index] = node("flyicon" .. index, { fill = true, part "icon_fly" }) end

local colour_changes = {}
for colour = 1, 5 do
  colour_changes[colour] = row("arrtri" .. colour, { gap = 6, bg = "well", pad = { 12, 8 }, active = false,
    image("title", "hero_buff_tag/herotag_color_" .. colour, { size = 48 }),
    text("Text1", "", { font = "small" }),
    text("arrow", ">", { font = "small", color = "dim" }),
    text("Text2", "", { font = "small", color = "gold" }),
  })
end


local tab = node("tab", { size = { 110, 96 },
  image("icon1", "hero_card/pic_zhenrong_all", { at = "center", size = 80 }),
  image("icon2", "hero_card/pic_zhenrong_all_on", { at = "center", size = 80 }),
})

-- Its own atlases hold every picture that it sets, the championship's rules and the events' star signs among them,
-- whatever window lies beneath.
return page { title = "$zhenrong_title", close = "btn_exit",
  atlases = { "hero_card", "hero_zhenrong", "hero_buff_tag", "championships", "hero_talent" },
  -- The page's room below its title, 1694 high on 9:16: the fight button stands at its foot on every screen.
  node("content", { w = 1040, grow = true,
    -- The hero picker takes what the screen leaves above the fight button, so that a tall screen shows more cards and
    -- no empty band under them.
    column { fill = { 0, 0, 0, 270 }, align = "top", gap = 16,
      row("titlebox", { gap = 20,
        row("headerbox", { gap = 12, input("teamname", "$zhenrong_name_hint", { limit = 12, w = 420 }) }),
        node("power", { size = { 300, 70 },
          node("pow_info", { fill = true, with = { plays(clip("info_scale_anim", { tracks = {
              { path = "", property = "scale", keys = { { 0, 1 }, { 0.12, 1.15 }, { 0.3, 1 } } } } })) } }),
          button("btn_tips", "", { sprite = "hero_card/icon_pmw", at = "left", size = 48 }),
          text("Text", "", { at = "left", pos = { 60, 0 }, size = { 180, 60 }, color = "gold", font = "heading", align = "left" }),
          image("up", "hero_card/icon_pmw", { at = "right", size = 36, active = false }),
          image("down", "hero_card/icon_pmw", { at = "right", size = 36, active = false, rotation = 180 }),
        }),
        button("btn_edit", "$zhenrong_edit", { style = "blue", w = 240 }),
      }),
      -- The tabs, the line-ups' strip and their equipment, one under the other.
      column("bg_team_info", { gap = 16,
        node("topbox", { size = { 1000, 110 },
          node("normal", { fill = true, active = false }),
          node("zhenrong_info", { fill = true,
            list("zhenrong_selecttab", { horizontal = true, select = true, scroll = false, gap = 12, fill = true, tab }),
          }),
          row("championships", { fill = true, gap = 20, active = false,
            image("champ_icon_rule", "hero_card/pic_zhenrong_all", { size = 80, solid = true, tap = true }),
            image("champ_icon_pz", "common/icon_quaility2_1", { size = { 90, 60 }, solid = true, tap = true }),
            list("champcolor_arrtri_info", { horizontal = true, scroll = false, gap = 8, tap = true,
              image("element", "common/icon_element1", { size = 64 }) }),
          }),
          part("adventure_condition", { name = "adventure_buff", fill = true, active = false }),
          list("star_event", { horizontal = true, scroll = false, gap = 8, fill = true, active = false,
            image("herostar", "common/icon_element1", { size = 64 }) }),
        }),
        -- The strip is as high as its line-ups, which are lower while no card shows its way to the college.
        -- The strip is as high as its line-ups, which are lower while no card shows its way to the college; across, the
        -- strip's place is the scroll view's.
        column("teamcontent", { w = 1000,
          with = { component "EmptyImage", component "RectMask2D",
            component("ScrollRect", { content = "./teamlist", horizontal = true, vertical = false, itemSnapType = "Center" }) },
          list("teamlist", { horizontal = true, scroll = false, gap = 0, side = "free", w = "fit", h = "fit", part "lineup_team" }),
        }),
        node("listimage", { size = { 10, 10 }, active = false, node("team", { node("team_oper") }) }),
        row("equiplist", { gap = 10, active = false,
          image("empty", "well", { size = { 10, 10 }, active = false }),
          equipments,
        }),
      }),
      row("item_group", { gap = 20, active = false, scrolls }),
      row("buttonlist", { gap = 16,
        button("btn_eneym_info", "$zhenrong_enemy", { style = "blue", w = 240, active = false }),
        button("btn_team_auto", "$zhenrong_auto", { style = "blue", w = 240, active = false }),
        button("btn_simulate", "$zhenrong_simulate", { style = "blue", w = 240, active = false }),
        button("btn_defense", "$zhenrong_defense", { style = "blue", w = 240, active = false }),
        button("addteam", "$zhenrong_add_team", { style = "green", w = 240 }),
      }),
      text("no_empty", "", { font = "small", color = "dim" }),
      node("color_tip", { size = { 900, 50 }, active = false, text("Text", "", { fill = true, font = "small" }) }),
      part("hero_picker", { name = "select_heros", w = 1000, h = 760, grow = true, active = false }),
    },
    node("enemy_info", { at = "center", pos = { 0, 27 }, size = { 1000, 420 }, active = false,
      image("bg", "plate", { fill = true }),
      row("enemy_list", { at = "center", gap = 12, enemies }),
    }),
    node("mosnter_info", { at = "center", pos = { 0, 27 }, size = { 700, 160 }, active = false,
      image("bg", "plate", { fill = true }),
      row { at = "center", gap = 16, elements },
    }),
    node("element_pow", { at = "top", pos = { 0, -120 }, size = { 1000, 120 }, active = false,
      with = { plays(clip("element_pow_show", { tracks = { { path = "", component = "CanvasGroup", property = "alpha", keys = { { 0, 0 }, { 0.2, 1 } } } } }),
        clip("element_pow_hide", { tracks = { { path = "", component = "CanvasGroup", property = "alpha", keys = { { 0, 1 }, { 0.3, 0 } } } } })),
        component "CanvasGroup" },
      row { at = "center", gap = 12, colour_changes },
    }),
    node("flights", { fill = true, flyicons }),
    row("bg_bottom", { at = "bottom", pos = { 0, 74 },
      row("buttonlist", { gap = 20,
        node("ticket", { size = { 240, 80 }, active = false, image("bg", "well", { fill = true }), text("money", "", { fill = true, rich = true }) }),
        button("btn1", "", { w = 420 }),
        button("btn2", "", { w = 420, h = 170, text("price", "", { at = "bottom", pos = { 0, 28 }, font = "small", rich = true, outline = "#6e3408" }) }),
      }),
    }),
  }),
}
