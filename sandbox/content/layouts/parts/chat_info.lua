-- The chat strip of the last two messages, as the main screen and the campaign map place it:
-- part("chat_info", { at = "right", size = { 420, 100 } }). A tap on the text opens the chat window; "btn_chat" folds
-- and unfolds the text area with "chat_info_show" and "chat_info_hide".
local o, placement = options_with_placement(..., "name")

local function fade(name, from, to)
  return clip(name, { tracks = { { path = "", component = "CanvasGroup", property = "alpha", keys = { { 0, from }, { 0.1, to } } } } })
end

-- A message keeps to its row: its first line shows, the rest is cut, and "elipsis" says so.
local line = row("textitem", { w = "wide", h = 26, gap = 6, with = { component "RectMask2D" },
  image("type_icon", "mainui/icon_chat_world", { size = 26 }),
  text("text", "", { grow = true, h = 26, align = "top_left", font = 22, rich = true, wrap = true }),
  text("elipsis", "…", { w = 24, h = 26, font = 22, active = false }),
})

return node(o.name or "chat_info", placement, {
  node("text_info", { fill = { 76, 0, 0, 0 }, tap = true,
    with = { component "CanvasGroup", plays(fade("chat_info_show", 0, 1), fade("chat_info_hide", 1, 0)) },
    image("bg", "well", { fill = true, solid = true }),
    list("textlist", { scroll = false, fill = { 10, 18 }, gap = 12, line }),
  }),
  button("btn_chat", "", { sprite = "mainui/chat", at = "left", size = 72 }),
})
