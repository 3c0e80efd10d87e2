-- The summon hall: the offers' banners, then every pool, each with its picture, title, tip, red dot and countdown;
-- a pool's loop plays on "effect", the bright side of its picture, clear of the texts.
local banner = picture("banner_item", "img_hero_banner4", { size = { 900, 240 }, tap = true,
  image("icon_get", "flag_full", { at = "top_right", size = 60, active = false }),
  column("info", { at = "left", pos = { 40, 0 }, align = "left", gap = 6,
    node("star_group", { size = 10, active = false }),
    text("tips", "", { font = 30, outline = true, wrap = true, w = 560, align = "left" }) }),
  text("tips2", "", { at = "bottom_left", pos = { 40, 20 }, font = 24, active = false }),
  node("end_info", { at = "bottom_right", pos = { -24, 16 }, size = { 320, 44 }, active = false,
    text("Text", "", { fill = true, font = 26, color = "gold", outline = true, align = "right" }) }),
})

local pool = node("activity_list_item", { size = { 900, 260 }, tap = true,
  picture("img", "img_summon_pool1", { fill = true }),
  picture("border", "img_summon_border1", { fill = true, active = false }),
  node("effect", { at = "right", pos = { -180, 0 }, size = 10 }),
  text("title", "", { at = "top_left", pos = { 40, -30 }, font = "title", outline = true, align = "left", w = 560,
    with = { component("Gradient") } }),
  text("tips", "", { at = "left", pos = { 40, -20 }, font = 28, outline = true, align = "left", w = 560 }),
  text("tips_first_charge", "$summon_first_ten_tips", { at = "left", pos = { 40, -20 }, font = 28, color = "gold", outline = true, align = "left", w = 560, active = false }),
  image("red_dot", "flag_red_dot", { at = "top_right", pos = { -12, -12 }, size = 44, active = false }),
  node("end_info", { at = "bottom_left", pos = { 40, 18 }, size = { 520, 44 }, active = false,
    text("Text", "", { fill = true, font = 26, color = "gold", outline = true, align = "left" }) }),
  node("end_info2", { at = "bottom_left", pos = { 40, 18 }, size = { 520, 44 }, active = false,
    text("Text", "", { fill = true, font = 26, color = "white", outline = true, align = "left" }) }),
})

-- The pools' list takes the height that the banners and the seed shop's entry leave, so that the entry stands below
-- its frame on every screen.
return page { title = "$summon_hall_title", close = "btn_exit",
  part("money_bar"),
  column("content", { grow = true, gap = 16,
    -- A banner in the middle of the view, rather than at its left with a sliver of the next at the right.
    list("content", { horizontal = true, view = "banner_scroll", w = 940, h = 270, gap = 40, pad = { 20, 0 }, bg = false, banner }),
    list("activity_list", { view = "activity_scroll", w = 960, grow = true, gap = 18, pool }),
    row { w = 940, align = "right",
      button("btn_seed_shop", "$summon_seed_shop", { style = "green", w = 380, h = 100,
        picture("icon", "21010344", { at = "left", pos = { -10, 0 }, size = 64 }),
        text("num", "0", { at = "right", pos = { -22, -4 }, w = 80, h = 36, font = 28, outline = true, align = "right" }),
        image("red_dot", "flag_red_dot", { at = "top_right", size = 40, active = false }) }) },
  }),
}
