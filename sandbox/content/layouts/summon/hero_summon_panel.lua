-- A hero pool's screen: its heroes as a carousel of large cards, the free draw's countdown, the stamp progress, the
-- first ten-draw's bonus, and the one- and ten-draw with their costs. "button_ads" stands in for "button_one" while an
-- advert may pay for a draw.
local function draw_button(name, label, extra)
  return button(name, label, { style = "gold", w = 380, h = 150,
    row { at = "bottom", pos = { 0, 18 }, gap = 8,
      picture("icon", "21010021", { size = 48 }),
      text("number", "1", { font = 30, outline = true, rich = true }) },
    -- The coupon's mark, outlined so that it shows on the button's gold.
    picture("icon_zhegou", "21011301", { at = "top_left", pos = { -6, 6 }, size = 56, active = false,
      with = { component("Outline", { effectColor = "#241733", effectDistance = { 3, -3 } }) } }),
    extra })
end

return page { title = "$summon_title", close = "btn_exit",
  part("money_bar"),
  -- What a tall screen has beyond 9:16 goes half above the carousel and half above the draws, which stand at its foot.
  space(),
  -- Room at both ends, so that the first and the last card can come to the middle as the others do.
  list("hero_list", { horizontal = true, view = "hero_scroll", w = 1040, h = 860, gap = 40, pad = { 240, 0 }, bg = false,
    part("summon_hero_card", { name = "hero_list_item" }) }),
  row { gap = 30, h = 70,
    node("times", { size = { 520, 60 }, active = false, text("Text", "", { fill = true, color = "gold", outline = true }) }),
    row("price_info", { gap = 8, bg = "well", pad = { 16, 6 }, picture("icon", "21010021", { size = 48 }), text("number", "0/1", { font = 30 }) }),
  },
  row { gap = 24, h = 120,
    row("reward_info", { gap = 12, bg = "well", pad = { 18, 8 }, active = false,
      text("label", "$summon_stamp_progress", { font = 28 }), text("number", "0/5", { font = 30, color = "gold" }),
      button("btn_stamp", "$summon_stamp", { style = "purple", w = 190, h = 80, font = 28 }) }),
    button("btn_help", "", { sprite = "btn_help" }),
  },
  text("tips_first_charge", "$summon_first_ten_tips", { color = "gold", outline = true, active = false }),
  space(),
  row { gap = 60,
    draw_button("button_one", "$summon_btn_zh"),
    button("button_ads", "$summon_btn_ads", { style = "green", w = 380, h = 150, active = false,
      image("icon", "mainui/ads_gift", { at = "top_left", pos = { -6, 6 }, size = 56 }) }),
    draw_button("button_ten", "$summon_btn_zh_ten",
      image("discount", "hero_summon/bg_discount", { at = "top_right", pos = { 10, 10 }, size = { 130, 60 }, active = false,
        text("Text", "", { fill = true, font = 24, color = "white", outline = true }) })),
  },
}
