local function value(name, caption, grow)
  return column(name, { grow = grow or 1, bg = "well", pad = { 10, 14 }, gap = 0,
    text("caption", caption, { font = "small", color = "dim" }),
    text("value", { wrap = false }),
    image("quality", "white", { at = "top_right", size = 44, active = false }),
  })
end

local function entry(name)
  return row(name, { align = "left",
    picture("icon", { size = 64, text("number", { at = "bottom_right", pos = { 4, -8 }, font = "small", color = "white", outline = true }) }),
    text("Text", { grow = true, align = "left", font = 32 }),
  })
end

return screen { tap = true, atlases = { "hero_stat_icon" },
  dialog { close = "btn_exit", gap = 24, w = 960,
    row("role_name", { align = "left",
      image("icon", "icon_element1"),
      column("title", { grow = true, gap = 0,
        text("Text", { font = "title", color = "gold", align = "left" }),
        text("title_prefix", { font = "small", color = "dim", align = "left" }),
      }),
      row("action_time", { gap = 10, text("caption", "$fight_tips_acts_in", { font = "small", color = "dim" }), text("number", { font = "title" }) }),
    }),
    row("arrtri_info", { gap = 14, value("hp_info", "$fight_tips_health", 1.5), value("act_info", "$fight_tips_attack"), value("def_info", "$fight_tips_defence") }),
    column("skill_node", {
      divider(),
      row("skill_info", { align = "top_left",
        node("skillbox", { size = 130,
          image("skill_box", "cell", { fill = true, picture("icon", { fill = 14 }),
            node("level", { at = "bottom_right", size = 48, text("Text", { font = "small", color = "white", outline = true }) }) }),
          node("skill_box2", { active = false }), node("leader_skill", { active = false }),
        }),
        column { grow = true, gap = 4, text("skill_name", { color = "gold", align = "left" }), text("skill_tips", { font = 32, align = "top_left" }) },
      }),
      row("tianfu", { align = "top_left", image("tiaanfu_icon", "hero_stat_icon/img_star1"),
        column { grow = true, gap = 4, text("tianfu_name", { color = "gold", align = "left" }), text("tianfu_tips", { font = 32, align = "left" }) } }),
    }),
    column("special_effects", { divider(), list("list", { scroll = false, entry "buffer" }), image("line", "divider", { w = "wide" }) }),
    column("summon_unit", { list("list", { scroll = false, entry "retinue" }) }),
  },
}
