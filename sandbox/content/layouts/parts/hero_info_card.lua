-- The large hero card of the information and growth screens, 1000 x 1500: the hero's picture and marks above, and
-- below the box of the mode. part("hero_info_card") gives the information panel's card, whose operation box
-- "attri_up" holds the level-up area "up_info" and the breakthrough area "tupo_info" beside the attribute box
-- "attribox"; `college = true` gives the college's card, whose operation box is "attribox".
local o, placement = options_with_placement(..., "college")

local function value_row(name, label)
  return row(name, { gap = 8, tap = true, w = 296,
    text("Text", label, { font = "small", color = "dim" }),
    text("value", "0", { font = "small", rich = true, grow = true, align = "left" }),
    image("quality", "common/pic_quality1", { size = { 40, 32 } }) })
end

local function attributes()
  return row("attributes", { gap = 6,
    value_row("hp_info", "$hero_attr_hp"), value_row("act_info", "$hero_attr_attack"), value_row("def_info", "$hero_attr_defence") })
end

local function title_box()
  return row("titlebox", { gap = 10, image("element", "common/icon_element1", { size = 48 }), text("name", "", { font = "heading", outline = true }) })
end

-- `tip` makes the main skill's picture the tap that shows every skill, instead of their upgrade.
local function skill_box(name, tip)
  return node(name or "skillbox", { size = 120, tap = true,
    image("skill_box", "cell", { fill = true, tap = tip, picture("icon", { fill = 14 }),
      node("level", { at = "bottom_right", size = 44, text("Text", { font = "small", color = "white", outline = true }) }) }),
    image("skill_box2", "cell", { fill = true, active = false,
      text("sublevel", "", { at = "center", font = "heading", color = "gold" }),
      node("level", { at = "bottom_right", size = 44, text("Text", { font = "small", color = "white", outline = true }) }) }),
    image("leader_skill", "cell", { fill = true, active = false, picture("icon", { fill = 14 }) }),
    image("pic_up", "common/btn_plus", { at = "top_right", size = 36, active = false }),
  })
end

local function level_box()
  return node("lv_box", { size = { 560, 70 },
    row("lv_info", { at = "left", gap = 6, text("Text", "$hero_card_level", { font = "small", color = "dim" }),
      text("value", "1", { font = "heading", color = "gold" }), text("value_up", "", { font = "small", color = "green", active = false }) }),
    node("bars", { at = "right", size = { 340, 36 },
      image("exp_add_bar", "bar_track", { fill = true, active = false,
        image("slider", "bar_gold", { fill = 4, with = { component("ClipSlider", { left = 0, right = 0 }) } }),
        text("percent", "", { fill = true, font = 24 }) }),
      image("exp_bar", "bar_track", { fill = true,
        image("slider", "bar_green", { fill = 4, with = { component("ClipSlider", { left = 0, right = 0 }) } }),
        text("percent", "", { fill = true, font = 24, color = "white", outline = true }) }),
    }),
    -- The preview's percentage or "MAX", over the bars, whose own texts are emptied then.
    text("max", "", { at = "right", size = { 340, 36 }, font = 24, color = "white", outline = true, active = false }),
  })
end

local function price_button(name, label, style, w)
  return button(name, label, { style = style, w = w or 300, h = 110,
    text("price", "", { at = "bottom", pos = { 0, -30 }, font = 26, rich = true, color = "white", outline = true }) })
end

local function fruit_row(type)
  return tab("upitem" .. type, "", { w = 170, h = 190,
    part("item_box", { name = "item", at = "top", pos = { 0, -8 }, tap = false }) })
end

local function up_info()
  return column("up_info", { active = false, gap = 14, w = 940,
    row { gap = 20, level_box(), part("tupo_level_box") },
    text("full", "$hero_card_full", { color = "gold", active = false }),
    attributes(),
    list("skill_info", { horizontal = true, scroll = false, gap = 10, h = 120, skill_box() }),
    text("text_upgrade_tips", "", { font = "small", color = "dim" }),
    node("equipbox_list", { size = 10, active = false }),
    tabs("guoshi_info", { gap = 16, fruit_row(1), fruit_row(2), fruit_row(3) }),
    -- Four buttons across the box when a whole level is offered.
    row("btn_box", { gap = 10,
      button("btn_set", "$hero_card_set", { style = "blue", w = 200, h = 110 }),
      price_button("btn_up", "$hero_card_up", nil, 250),
      price_button("btn_levelup", "$hero_card_levelup", "green", 250),
      button("btn_change", "$hero_card_change", { style = "purple", w = 200, h = 110 }) }),
  })
end

local function tupo_info()
  local function caps(name, label)
    return row(name, { gap = 10, text("Text", label, { font = "small", color = "dim" }), text("value", "", { font = "heading", color = "gold" }) })
  end
  return column("tupo_info", { active = false, gap = 16, w = 940,
    row { gap = 24,
      column("lv_info", { gap = 6, caps("info1", "$hero_card_cap_now"), caps("info2", "$hero_card_cap_next") }),
      part("tupo_level_box"),
      row("skill_point", { gap = 6, picture("icon", { size = 56 }), text("Text", "", { font = "heading", color = "green" }) }) },
    attributes(),
    list("itemlist", { horizontal = true, scroll = false, gap = 16, h = 150, part("item_box", { name = "item" }) }),
    text("tips", "", { font = "small", color = "red", active = false }),
    row("btn_box", { gap = 20, price_button("btn_tupo", "$hero_card_tupo", "gold"),
      button("btn_change", "$hero_card_change", { style = "purple", w = 200, h = 110 }) }),
  })
end

-- The card's road to the hero's story lies in its lower box: the information mode hides it, since the panel's own
-- button below the card leads there, and the college's card, which has no such button, shows it.
local function story_button()
  return button("btn_story_check", "$hero_card_story", { style = "purple", at = "top_right", pos = { -20, -14 }, w = 160, h = 76, font = "small" })
end

local function operation_box(name)
  return node(name, { at = "bottom", pos = { 0, 20 }, size = { 980, 820 },
    image("bg", "hero_card/bg_arrtri1", { fill = true }),
    node("titlebox_slot", { at = "top", pos = { 0, -20 }, size = { 900, 56 }, title_box() }),
    node("areas", { at = "top", pos = { 0, -90 }, size = { 940, 700 }, up_info(), tupo_info() }),
    name == "attribox" and story_button() or nil,
  })
end

local function info_box()
  return node("attribox", { at = "bottom", pos = { 0, 20 }, size = { 980, 820 },
    image("bg", "hero_card/bg_arrtri1", { fill = true, tap = true }),
    story_button(),
    column { at = "top", pos = { 0, -20 }, gap = 18, w = 940,
      title_box(),
      row { gap = 20, level_box(), part("tupo_level_box") },
      attributes(),
      node("skillpanel", { size = { 940, 300 },
        -- The older panel's skill list, which opens by a drag or a tap.
        column("content_old", { at = "top", active = false, w = 940, gap = 8,
          list("list", { scroll = false, gap = 8, w = 940,
            row("skillitem", { w = 940, h = 140, gap = 16, align = "top_left",
              image("bg_leader_skill", "hero_card/icon_leader", { at = "top_right", size = 40, active = false }),
              skill_box(),
              column { grow = true, gap = 4, align = "top_left",
                row { gap = 12, text("title", "", { color = "gold", align = "left" }), row("speed", { text("Text", "", { font = "small", color = "dim" }) }) },
                text("info", "", { font = "small", align = "left", wrap = true, w = 760 }) } }) }) }),
        image("pic_extend_tips", "common/btn_plus", { at = "bottom_right", size = 32, active = false }),
        row("skill_item", { fill = true, gap = 20, align = "top_left",
          column { gap = 8, skill_box(nil, true), row("speed", { gap = 4, text("Text", "", { font = "small", color = "dim" }) }) },
          column("content", { w = 760, gap = 6, align = "top_left",
            text("title", "", { color = "gold", align = "left" }),
            list("info_list", { scroll = false, gap = 4, w = 760, node("line", { size = { 760, 60 }, text("Text", "", { fill = true, font = "small", align = "left", wrap = true }) }) }) }) }) }),
      button("btn_upgrade", "$hero_card_switch_up", { style = "green", w = 340, active = false }),
      row("btn_group", { gap = 24,
        button("btn_switch_upgrade", "$hero_card_switch_up", { style = "green", w = 340 }),
        button("btn_switch_tupo", "$hero_card_switch_tupo", { style = "gold", w = 340 }) }),
    },
  })
end

local growth = o.college and operation_box("attribox") or operation_box("attri_up")
-- The picture steps back a little in the growth modes, to make room for their areas.
local card_scale = plays(clip("card_scale", { tracks = {
  { path = "kuang", property = "scale.x", keys = { { 0, 1 }, { 0.3, 0.94 } } },
  { path = "kuang", property = "scale.y", keys = { { 0, 1 }, { 0.3, 0.94 } } } } }))

return node("heroitem", placement, { size = { 1000, 1500 }, with = { card_scale },
  node("kuang", { at = "top", size = { 1000, 660 },
    picture("hero_card", "hero_card_ground", { at = "top", size = { 480, 660 } }),
    picture("raw_img", "draw_10101", { at = "top", pos = { 0, -40 }, size = 440 }),
    picture("border", "hero_card1", { at = "top", size = { 480, 660 } }),
    node("titlebox", { at = "top", pos = { 0, -16 }, size = { 440, 56 },
      row("namebox", { gap = 10, image("element", "common/icon_element1", { size = 48 }), text("name", "", { font = "heading", outline = true }) }) }),
    image("icon_pz", "common/icon_quaility2_1", { at = "top", pos = { -190, -80 }, size = { 90, 60 }, tap = true }),
    image("hero_starsign_icon", "hero_star_icon/img_star1", { at = "top", pos = { 190, -80 }, size = 56, tap = true }),
    list("zhenyinglist", { horizontal = true, scroll = false, gap = 6, at = "top", pos = { 150, -150 }, size = { 120, 56 },
      image("zhenyingitem", "hero_card/role_zhenying_1", { size = 52, tap = true }) }),
    text("title", "", { at = "top", pos = { 0, -600 }, font = "small", color = "gold", active = false }),
    node("starbox", { active = false, size = 10 }),
    row("lv_info", { active = false, at = "top", pos = { 0, -540 }, gap = 6,
      text("Text", "$hero_card_level", { font = "small", color = "dim" }), text("value", "", { font = "heading", color = "gold" }) }),
    image("power_info", "hero_card/bg_card_zl_1", { at = "top", pos = { 0, -590 }, size = { 300, 52 }, tap = true,
      image("icon", "hero_card/icon_pmw", { at = "left", pos = { 16, 0 }, size = 32 }), text("value", "", { font = "body", outline = true }) }),
    not o.college and button("btn_share", "$hero_card_share", { style = "blue", at = "top_left", pos = { 20, -20 }, w = 180 }) or nil,
    button("btn_exit", "", { sprite = "btn_close", at = "top_right", pos = { -20, -20 } }),
    -- The older panel's count of the hero's skill item.
    node("money_bar", { at = "top_left", pos = { 20, -240 }, size = { 200, 60 }, active = false,
      row("skill_point_item", { fill = true, gap = 8, tap = true, picture("icon", { size = 44 }), text("Text", "0", { font = "body" }) }) }),
    node("mask", { fill = true }),
    node("effect", { fill = true }),
    node("levelup", { active = false, fill = true }),
    image("talktip", "plate", { at = "top_right", pos = { -20, -130 }, size = { 260, 120 }, active = false,
      text("Text", "", { fill = 12, font = "small", wrap = true }) }),
  }),
  growth,
  not o.college and info_box() or nil,
})
