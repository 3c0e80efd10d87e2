-- The event stages' slot machine: a reel for each of the offer's three slots, each frame "rect_info<n>" clipping its
-- column "content" of event badges; the roll button; the talk of the reward box; and once an offer can be entered,
-- a card for each slot that leads to its event.
local ROW = 160
local GAP = 20
-- The list hangs from the frame's top, `list_padding` above it, so that its middle row of three stands centred.
local FRAME = { 240, 2 * (1.5 * ROW + GAP - 40) }
-- The result cards stand over the reels and hide them whole, the reels' plate included.
local CARD_HEIGHT = FRAME[2] + 48
local PRESS = { tracks = { { path = "", property = "scale", ease = "smooth", keys = { { 0, { 1, 1, 1 } }, { 0.15, { 0.9, 0.9, 1 } }, { 0.4, { 1, 1, 1 } } } } } }
local POP = clip("event_result_pop", { tracks = { { path = "", property = "scale", ease = "smooth", keys = { { 0, { 0.8, 0.8, 1 } }, { 0.25, { 1.05, 1.05, 1 } }, { 0.4, { 1, 1, 1 } } } } } })

local function reel(n)
  return node("rect_info" .. n, { size = FRAME, tap = true,
    with = { component "EmptyImage", component "RectMask2D" },
    image("frame", "well", { fill = true }),
    list("content", { scroll = false, at = "top", pivot = "top", pos = { 0, 40 }, w = ROW, gap = GAP,
      part("event_badge", { name = "reel_item" .. n, tap = false }) }),
  })
end

local function card(n)
  return node("card" .. n, { size = { 300, CARD_HEIGHT },
    image("bg", "card", { fill = true }),
    text("title", "", { at = "top", pos = { 0, -16 }, size = { 280, 50 }, font = "body", color = "gold", shrink = true }),
    part("event_badge", { name = "event_item", at = "center", pos = { 0, 40 } }),
    row("event_times", { at = "center", pos = { 0, -84 }, gap = 8,
      text("label", "$event_times_label", { font = "small", color = "dim" }), text("Text", "", { font = "small" }) }),
    image("pass", "glow", { at = "center", pos = { 0, 40 }, size = 140, color = "#7ddc6ac0", active = false,
      text("Text", "$event_passed", { fill = true, font = "small", outline = true }) }),
    button("btn_go_fight", "$event_go_fight", { at = "bottom", pos = { 0, 12 }, w = 240, h = 90 }),
  })
end

return screen { atlases = { "event" },
  part("money_bar", { at = "top", pos = { 0, -190 } }),
  column("body", { at = "center", gap = 24,
    text("title", "", { font = "title", color = "gold" }),
    row("time_row", { gap = 10,
      image("icon_clock", "clock", { size = 40 }),
      text("times", "", { w = 600, align = "left", font = "small", color = "gold" }),
    }),
    node("lottery", { size = { 900, FRAME[2] + 40 },
      image("bg", "plate", { fill = true }),
      row("reels", { fill = true, gap = 40, reel(1), reel(2), reel(3) }),
    }),
    button("btn_go", "", { w = 420, with = { plays(clip("btn_go_press", PRESS)) } }),
    node("reward_info", { size = { 900, 220 }, tap = true,
      image("bg", "well", { fill = true }),
      text("title2", "", { at = "top", pos = { 0, -20 }, size = { 840, 70 }, wrap = true, font = "small" }),
      node("scroll_rect_reward", { at = "bottom", pos = { 0, 10 }, size = { 840, 120 },
        list("itemlist", { horizontal = true, scroll = false, gap = 10, part("item_box", { name = "itembox" }) }) }),
    }),
  }),
  -- Over the reels, clear of the roll button.
  node("result_tips", { at = "center", pos = { 0, 120 }, size = { 1000, CARD_HEIGHT }, active = false,
    with = { plays(POP), component("UIAnim", { timing = "Show", play_clip = POP }) },
    row("card_list", { at = "center", gap = 30, card(1), card(2), card(3) }),
  }),
  button("btn_exit", "", { at = "top_right", pos = { -30, -300 }, sprite = "btn_close", size = 90 }),
}
