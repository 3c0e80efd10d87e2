-- The day's defeats used up while tickets are left: the defeats used marked, and their reset by a watched advert or by
-- a ticket bought and used at once.
local defeat = node("defeat", { size = 64, image("bg", "cell", { fill = true }), image("pic", "championships/icon_lose", { fill = 6 }) })

return dialog { title = "$championship_fail_title", close = "btn_exit", w = 860,
  text("Text", "$championship_fail_text", { font = "body", wrap = true, w = 760 }),
  column("defeated_info", { gap = 10,
    text("Text", "$championship_result_defeats", { font = "small", color = "dim" }),
    list("list", { horizontal = true, scroll = false, gap = 12, w = "fit", h = 64, defeat }),
  }),
  text("tip", "$championship_fail_noads", { font = "small", color = "dim", wrap = true, w = 760 }),
  row("btns", { gap = 40,
    button("btn_ads", "$championship_fail_ads", { style = "green", w = 300 }),
    button("btn_moshi", "$championship_fail_buy", { w = 300, h = 130,
      text("price", "", { at = "bottom", pos = { 0, 24 }, font = "small", rich = true, outline = "#6e3408" }) }),
  }),
}
