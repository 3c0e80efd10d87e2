-- A guild's card: its info with the player's one action on it, and its members, on two tabs; the arrows step through
-- the list the card was opened from.
local function info(name, label)
  return row(name, { gap = 8, text("label", label, { font = "small", color = "dim" }),
    text("Text", "", { w = 280, align = "left", font = "small" }) })
end

local function arrows()
  return
    button("btn_left_arrow", "<", { style = "blue", size = 80, at = "left", pos = { -10, 0 } }),
    button("btn_right_arrow", ">", { style = "blue", size = 80, at = "right", pos = { 10, 0 } })
end

return dialog { close = "btn_exit", w = 960, atlases = { "common" },
  text("name", "", { w = "wide", h = 70, font = "heading", color = "gold" }),
  tabs("tags", { tab("btn_info", "$gang_card_tab_info", { w = 260, on = true }),
    tab("btn_member", "$gang_card_tab_member", { w = 260 }) }),
  node("viewstack", { w = "wide", h = 980,
    node("gang_info", { fill = true,
      column("body", { fill = { 90, 0 }, gap = 16,
        row("top", { gap = 24,
          image("flag", "common/img_gang_flag1", { size = { 150, 180 } }),
          column("lines", { gap = 8,
            text("noticetitle", "", { w = 420, align = "left", color = "gold" }),
            info("info1", "$gang_list_members"),
            row("info2_row", { gap = 8, info("info2", "$gang_list_prestige"),
              button("btn_tips", "?", { style = "blue", size = 56, font = "small" }) }),
            info("info3", "$gang_list_stars"),
          }),
        }),
        node("info4", { w = "wide", h = 40, text("Text", "", { fill = true, align = "left", font = "small", color = "dim" }) }),
        node("info5", { w = "wide", h = 40, text("Text", "", { fill = true, align = "left", font = "small", color = "dim" }) }),
        input("gang_notice", "", { w = "wide", lines = 4 }),
        node("actions", { w = "wide", h = 120,
          button("btn_apply", "$gang_list_apply", { at = "center" }),
          button("btn_add", "$gang_list_add", { at = "center", style = "green" }),
          button("btn_delete", "$gang_list_delete", { at = "center", style = "red" }),
        }),
      }),
      arrows(),
    }),
    node("gang_member", { fill = true, active = false,
      list("content", { view = "scroll", fill = { 90, 0 }, gap = 8, part("gang_member_row") }),
      arrows(),
    }),
  }),
}
