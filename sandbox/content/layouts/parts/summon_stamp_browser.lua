-- The stamp cards of a pool: the card's picture and text, how long the pool runs, and each card's places.
local o = options(..., "equip")
local picture_node = o.equip and node("equip_icon", { at = "top", pos = { 0, -140 }, size = 300,
    image("bg", "glow", { fill = true, color = "#ffcf5a80" }), picture("icon", "22010105", { fill = 40 }) })
  or node("bg", { at = "top", pos = { 0, -120 }, size = { 440, 440 },
    image("frame", "card", { fill = true }), picture("img", "draw_10101", { fill = 20 }) })

local card = item("card", { w = 900, h = 330, gap = 10,
  column { w = 860, gap = 10,
    row("page_info", { gap = 10, text("label", "$summon_stamp_progress", { color = "dim" }), text("number", "0/5", { font = "heading", color = "gold" }) }),
    list("signlist", { horizontal = true, scroll = false, gap = 12, part("summon_stamp_slot") }),
  },
})

return dialog { title = "$summon_stamp_title", close = "btn_exit",
  node("top", { w = 900, h = 560, picture_node,
    row("times", { at = "bottom", pos = { 0, 10 }, bg = "well", pad = { 20, 8 }, active = false, text("Text", "", { color = "green" }) }) }),
  text("desc_text", "", { w = 880, wrap = true, color = "dim" }),
  list("content", { horizontal = true, view = "scroll_rect", w = 940, h = 380, card }),
}
