-- The player's own window: the profile with its facts, the runes, the achievements and the settings, one tab each.
local FACTS = { "guanka", "gang", "arena_rank", "best_hero", "best_power", "build_level_total", "dashendian_level" }

local facts = {}
for _, key in ipairs(FACTS) do
  facts[#facts + 1] = row("item_" .. key, { w = "wide", h = 92, bg = "card", pad = { 28, 10 }, gap = 20,
    text("title", "$role_fact_" .. key, { w = 360, align = "left", color = "dim" }),
    text("text", "", { grow = true, align = "right", rich = true }),
  })
end

local function tab_button(id, label)
  return tab(id, label, { image("red_dot", "flag_red_dot", { at = "top_right", size = 36, active = false }) })
end

-- The achievements: the normal ones, claimed or opening their feature, and the campaign's stage achievements.
-- The level picture "starbox" keeps its pivot at its centre, where the claim's twinkle plays.
local normal_item = item("normal_entry", { size = { 960, 170 }, tap = true,
  picture("starbox", "achieve_level", { at = "center", pos = { -399, 0 }, size = 130,
    text("Text", "", { at = "bottom", size = { 130, 36 }, font = "small", outline = true }),
  }),
  column { at = "left", pos = { 170, 0 }, w = 480, gap = 6, align = "left",
    text("title", "", { w = 480, color = "gold", align = "left", shrink = true }),
    text("addtext", "", { w = 480, font = "small", color = "dim", align = "left", wrap = true }),
  },
  part("item_box", { name = "itembox", at = "right", pos = { -40, 0 } }),
  image("got", "check", { at = "right", pos = { -200, 0 }, size = 70, active = false }),
})
local stage_item = item("stage_entry", { size = { 960, 170 }, tap = true,
  column { at = "left", pos = { 30, 0 }, w = 600, gap = 6, align = "left",
    text("title", "", { w = 600, color = "gold", align = "left", shrink = true }),
    text("chengjiu_desc", "", { w = 600, font = "small", align = "left", wrap = true }),
  },
  picture("reward", "21010115", { at = "right", pos = { -60, 0 }, size = 110, tap = true,
    text("number", "", { at = "bottom_right", size = { 100, 36 }, font = "small", outline = true }),
  }),
  image("icon_get", "check", { at = "right", pos = { -20, -40 }, size = 60, active = false }),
})
local chengjiu = node("menu_chengjiu", { fill = true, active = false,
  tabs("tap_bar", { at = "top", w = "wide", h = 100,
    tab("normal", "$chengjiu_tab_normal", { w = 400 }), tab("stage", "$chengjiu_tab_stage", { w = 400 }),
  }),
  node("ViewStack", { fill = { 0, 110, 0, 0 }, with = { component("ViewStack", { toggleGroup = ref "tap_bar" }) },
    node("normal", { fill = true,
      node("scroll_rect_normal", { fill = true, list("content", { fill = true, gap = 10, normal_item }) }),
    }),
    node("stage", { fill = true, active = false,
      node("scroll_rect_stage", { fill = true, list("content", { fill = true, gap = 10, stage_item }) }),
    }),
  }),
})

local profile = node("menu_player", { fill = true,
  row("card", { at = "top", w = "wide", h = 260, gap = 30, pad = { 30, 20 }, bg = "plate",
    part("role_head", { name = "head", size = 200, tap = true }),
    column { grow = true, gap = 14, align = "left",
      row { gap = 16, text("player_name", "", { font = "heading", align = "left", w = 460 }),
        button("btn_edit_name", "$role_rename", { style = "blue", w = 200, h = 84, font = "small" }) },
      node("lv_box", { w = 620, h = 60,
        row("lv_info", { at = "left", gap = 6, text("Text", "$role_level", { font = "small", color = "dim" }),
          text("value", "1", { font = "heading", color = "gold" }) }),
        -- The experience in the small size of the other bars: smaller, its figures run together or apart.
        node("bars", { at = "right", size = { 420, 44 },
          image("exp_add_bar", "bar_track", { fill = true,
            image("slider", "bar_gold", { fill = 4, with = { component("ClipSlider", { left = 0, right = 0 }) } }),
            text("percent", "", { fill = true, font = "small", color = "white", outline = true }) }),
          image("exp_bar", "bar_track", { fill = true, active = false,
            image("slider", "bar_green", { fill = 4, with = { component("ClipSlider", { left = 0, right = 0 }) } }),
            text("percent", "", { fill = true, font = "small", color = "white", outline = true }) }),
        }),
        text("max", "$role_level_max", { at = "right", pos = { 90, 0 }, font = "small", color = "gold", active = false }),
      }),
    },
  }),
  node("scroll_rect_info", { at = "top", pos = { 0, -290 }, w = "wide", h = 900,
    with = { component "EmptyImage", component "RectMask2D",
      component("ScrollRect", { content = "./content", horizontal = false, vertical = true }) },
    column("content", { at = "top", w = "wide", gap = 12, facts }),
  }),
})

local settings = node("menu_setting", { fill = true, active = false,
  row("player_info", { at = "top", w = "wide", h = 230, gap = 30, pad = { 30, 20 }, bg = "plate",
    part("role_head", { name = "head", size = 180, tap = true }),
    column { grow = true, gap = 10, align = "left",
      text("player_name", "", { font = "heading", align = "left" }),
      text("player_id", "", { font = "small", color = "dim", align = "left" }),
      text("sever_name", "", { font = "small", color = "dim", align = "left" }),
    },
  }),
  grid("entries", { at = "top", pos = { 0, -260 }, columns = 3, cell = { 300, 100 }, gap = 20,
    button("btn_account_switch", "$setting_account_switch", { style = "blue", font = "small" }),
    button("btn_sever_switch", "$setting_server_switch", { style = "blue", font = "small" }),
    button("btn_language", "$setting_language", { style = "blue", font = "small" }),
    button("btn_exchange", "$setting_gift_code", { style = "blue", font = "small" }),
    button("btn_message", "$setting_push", { style = "blue", font = "small" }),
    button("btn_account_binding", "$setting_bind", { style = "blue", font = "small" }),
    button("btn_video_sound", "$setting_battle", { style = "blue", font = "small" }),
    button("btn_user_center", "$setting_user_center", { style = "blue", font = "small" }),
    button("btn_service", "$setting_service", { style = "blue", font = "small" }),
    button("btn_forum", "$setting_forum", { style = "green", font = "small" }),
    button("btn_question", "$setting_question", { style = "green", font = "small" }),
  }),
  row("connect_info", { at = "bottom", pos = { 0, 40 }, gap = 20,
    text("Text", "$setting_follow", { font = "small", color = "dim" }),
    button("btn_fb", "$setting_facebook", { style = "purple", w = 220, font = "small" }),
    button("btn_vk", "$setting_vk", { style = "purple", w = 220, font = "small" }),
    button("btn_twitter", "$setting_twitter", { style = "purple", w = 220, font = "small" }),
  }),
})

return page { title = "$role_info_title", close = "btn_exit",
  node("menulist_box", { w = "wide", h = 110,
    tabs("menulist", { fill = true,
      tab_button("menu_player", "$role_tab_player"),
      tab_button("menu_rune", "$role_tab_rune"),
      tab_button("menu_chengjiu", "$role_tab_chengjiu"),
      tab_button("menu_setting", "$role_tab_setting"),
    }),
  }),
  -- The pages take the screen's height below the tabs, so that their lists reach the foot of a taller screen.
  node("content", { w = "wide", h = "wide", with = { component("ViewStack", { toggleGroup = ref "menulist" }) },
    profile,
    part("rune_tab", {}),
    chengjiu,
    settings,
  }),
}
