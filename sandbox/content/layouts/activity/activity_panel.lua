-- The activity window: its pages on the left, the daily sign-in and the equipment exchange, and the gold above.
local function tab_button(id, label)
  return tab(id, label, { image("red_dot", "flag_red_dot", { at = "top_right", size = 36, active = false }) })
end

local exchange = node("equip_exchange", { fill = true, active = false,
  column { at = "top", gap = 20,
    text("title", "$activity_exchange_title", { font = "heading", color = "gold" }),
    text("desc", "$activity_exchange_desc", { w = 760, wrap = true, color = "dim" }),
  },
})

return dialog { title = "$activity_panel_title", close = "btn_exit", w = 1060,
  part("money_bar", {}),
  node("menulist_box", { w = 920, h = 110,
    tabs("menulist", { fill = true,
      tab_button("sign", "$activity_tab_sign"),
      tab_button("equip_exchange", "$activity_tab_exchange"),
    }),
  }),
  node("content", { w = 920, h = 1100, with = { component("ViewStack", { toggleGroup = ref "menulist" }) },
    part("day_sign_page", {}),
    exchange,
  }),
}
