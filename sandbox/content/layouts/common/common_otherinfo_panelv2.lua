-- Another player's card: head, name, guild and arena rank, and their line-ups in the strip of the line-up windows, to
-- look at and not to change.
local equipments = {}
for slot = 1, 5 do
  equipments[slot] = node("equipment" .. slot, { size = { 160, 130 },
    node("equipment", { fill = true, tap = true,
      part("item_box", { name = "itembox", tap = false, at = "center" }),
      image("add", "hero_zhenrong/bg_team0", { at = "center", size = 100, active = false }),
    }),
  })
end

local tab = node("tab", { size = { 110, 96 },
  image("icon1", "hero_card/pic_zhenrong_all", { at = "center", size = 80 }),
  image("icon2", "hero_card/pic_zhenrong_all_on", { at = "center", size = 80 }),
})

return dialog { title = "$commonplayer_title", close = "btn_exit", w = 1040, atlases = { "hero_card", "hero_zhenrong" },
  row("roleinfo", { gap = 24, align = "left", w = "wide",
    node("head", { size = 160,
      picture("icon", "head_10101", { size = 132, at = "center" }),
      image("border", "common2/bg_head_man", { size = 160, at = "center" }),
      image("icon_pin", "common2/blank", { size = 48, at = "top_right", active = false }),
      row("level", { at = "bottom_left", bg = "well", pad = { 8, 2 }, text("Text", "1", { font = "small" }) }) }),
    column { grow = true, align = "left", gap = 8,
      text("name", "", { font = "heading", align = "left" }),
      row("role_title_info", { gap = 12, text("Text", "", { align = "left" }), text("Text2", "", { font = "small", color = "dim" }) }) },
    -- The arena's class, beside the head (whose own "level" is the player's), is found first as the row's own.
    picture("level", "icon_class1", { size = 96 }),
    text("text", "$commonplayer_no_rank", { font = "small", color = "dim" }) }),
  column("team_box_logic", { w = "wide", gap = 12, bg = "well", pad = { 16, 20 },
    row("titlebox", { gap = 20,
      row("headerbox", { input("teamname", "", { w = 420 }) }),
      node("power", { size = { 300, 70 },
        node("pow_info", { fill = true }),
        image("icon", "hero_card/icon_pmw", { at = "left", size = 48 }),
        text("Text", "", { at = "left", pos = { 60, 0 }, size = { 180, 60 }, color = "gold", font = "heading", align = "left" }),
        image("up", "hero_card/icon_pmw", { at = "right", size = 36, active = false }),
        image("down", "hero_card/icon_pmw", { at = "right", size = 36, active = false, rotation = 180 }),
      }),
    }),
    node("bg_team_info", { size = { 900, 100 },
      node("topbox", { fill = true,
        node("zhenrong_info", { fill = true,
          list("zhenrong_selecttab", { horizontal = true, select = true, scroll = false, gap = 12, fill = true, tab }),
        }),
      }),
    }),
    -- The strip of the line-up windows, drawn smaller to fit the card, without the row of the way to the college that
    -- another player's heroes do not offer.
    node("strip", { size = { 900, 241 },
      node("teamcontent", { size = { 1000, 268 }, at = "center", scale = 0.9,
        with = { component "EmptyImage", component "RectMask2D",
          component("ScrollRect", { content = "./teamlist", horizontal = true, vertical = false, itemSnapType = "Center" }) },
        list("teamlist", { horizontal = true, scroll = false, gap = 0, at = "left", w = "fit", h = 268, part("lineup_team", { hero_up = false }) }),
      }),
    }),
    row("equiplist", { gap = 10, image("empty", "well", { size = { 10, 10 }, active = false }), equipments }),
    node("color_tip", { size = { 900, 50 }, active = false, text("Text", "", { fill = true, font = "small" }) }),
    -- The editor's parts that a card that cannot be changed keeps hidden.
    node("editing", { size = { 10, 10 }, active = false,
      text("no_empty"), node("select_heros"), node("btn_edit"), node("bg_bottom"), node("item_group"), node("enemy_info"), node("mosnter_info"), node("element_pow"),
      node("listimage", { node("team", { node("team_oper") }) }),
      node("flights", { node("flyicon1"), node("flyicon2"), node("flyicon3"), node("flyicon4"), node("flyicon5") }),
    }),
  }),
  row { gap = 24, button("btn_check", "$commonplayer_guild", { style = "blue" }), button("btn_ok", "$btn_ok") },
}
