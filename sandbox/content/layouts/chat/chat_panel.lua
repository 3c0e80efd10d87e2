-- The chat window: the world and guild tabs with the world's language menu, the list of messages with each sender's
-- side, and the input line with its faces, more functions, recruitment post and hold-to-talk button.
local function head(side)
  return node("head", { size = 120, tap = true,
    image("icon_bg", "cell", { fill = true, solid = true }),
    picture("icon", "head_11101", { fill = 11 }),
    image("icon_gm", "chat/icon_gm", { fill = 11, active = false }),
    image("border", "common2/bg_head_man", { fill = true }),
    image("icon_pin", "common2/blank", { at = "top_right", size = 40, pos = { 6, 6 }, active = false }),
    row("level", { at = side == "left" and "bottom_left" or "bottom_right", pos = { 0, -6 }, bg = "well", pad = { 8, 0 },
      text("Text", "1", { font = "small" }) }),
  })
end

-- As wide as the message, so that the name keeps to the side of the message where its text starts, however wide the
-- screen: a column that grew with the row's spare room put the name at the middle of that room.
local function bubble(side)
  local align = side == "left" and "left" or "right"
  return column { w = 700, gap = 6, align = align,
    row { gap = 16, align = align, pad = { 24, 0 },
      text("role_name", "", { font = "small", color = "gold", align = align, w = 380, shrink = true }) },
    column("dialog_info", { w = 700, bg = side == "left" and "card" or "plate", pad = { 24, 14 }, gap = 6, align = "left", tap = true,
      text("Text", "", { w = 652, align = "left", wrap = true, rich = true }),
      text("time", "", { font = "small", color = "dim", align = "right", w = 652 }),
    }),
  }
end

-- The heads keep off the screen's edges by the top bar's margin.
local message = column("chat_item", { w = "wide", gap = 0,
  row("left", { w = "wide", gap = 16, pad = { 30, 0 }, align = "top", head("left"), bubble("left"), space() }),
  row("right", { w = "wide", gap = 16, pad = { 30, 0 }, align = "top", active = false, space(), bubble("right"), head("right") }),
})

local faces = {}
for face = 0, 47 do
  faces[#faces + 1] = image("face" .. face, ("chatface/chatface-%03d_00"):format(face), { size = 96, tap = true })
end

local language_row = node("langitem", { size = { 300, 80 }, tap = true,
  image("bg", "card", { fill = true }),
  text("Text", "", { fill = true }),
  node("select", { fill = true, active = false, image("bg", "selected", { fill = true }), text("Text", "", { fill = true, color = "gold" }) }),
})

return screen { atlases = { "chat", "chatface", "mainui" },
  image("bg", "page", { fill = true, solid = true }),
  row("top", { at = "top", pos = { 0, -40 }, w = "wide", h = 120, gap = 20, pad = { 30, 0 },
    button("btn_exit", "", { sprite = "btn_back" }),
    tabs("selecttab", { w = 560, tab("tap_world", "$chat_world_tab", { w = 260 }), tab("tap_gang", "$chat_gang_tab", { w = 260 }) }),
    space(),
    button("btn_language", "EN", { style = "blue", w = 160, h = 96 }),
  }),
  node("filter_menu", { at = "top_right", pos = { -30, -170 }, size = { 340, 900 }, active = false,
    list("langbox", { fill = true, gap = 8, language_row }),
  }),
  node("chatbox", { fill = { 0, 180, 0, 0 },
    -- Down to the input line, however tall the screen.
    list("chat_list", { view = "scroll_chat", dynamic = true, fill = { 0, 0, 0, 170 }, gap = 24, bg = false, message }),
    node("no_info", { at = "top", pos = { 0, -600 }, size = { 700, 160 }, active = false,
      text("Text", "$chat_no_info", { fill = true, color = "dim", wrap = true }) }),
    node("face_box", { at = "bottom", pos = { 0, 180 }, size = { 1040, 560 }, active = false, tap = true,
      image("bg", "plate", { fill = true, solid = true }),
      grid { fill = 20, cell = { 120, 120 }, columns = 8, faces },
    }),
    node("more_box", { at = "bottom", pos = { 0, 180 }, size = { 1040, 220 }, active = false,
      image("bg", "plate", { fill = true, solid = true }),
      row { at = "left", pos = { 30, 0 }, gap = 30,
        button("btn_fun_zhaomu", "$chat_fun_zhaomu", { style = "blue", w = 300 }) },
    }),
    row("input_bar", { at = "bottom", pos = { 0, 30 }, w = "wide", h = 130, gap = 14, pad = { 20, 0 }, bg = "plate",
      button("btn_chat_voice", "", { style = "blue", w = 110, h = 110,
        image("pic", "chat/btn_chat_voice", { at = "center", size = 80 }) }),
      input("chat_text_input", "", { limit = 60, grow = true, h = 110 }),
      button("btn_voice_send", "$chat_hold_talk", { style = "green", grow = true, h = 110, active = false }),
      button("btn_chat_face", "", { style = "blue", w = 110, h = 110,
        image("pic", "chatface/chatface-000_00", { at = "center", size = 80 }) }),
      button("btn_send", "$chat_send", { w = 200, h = 110 }),
      button("btn_more", "+", { style = "blue", w = 110, h = 110, active = false }),
      button("btn_zhaomu", "$chat_zhaomu_send", { w = 220, h = 110, active = false,
        text("number", "0", { at = "top_right", pos = { -10, -6 }, font = "small", outline = true }) }),
    }),
  }),
}
