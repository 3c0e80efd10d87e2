-- The small hero card of the hero grids, 180 x 220: head, frame, quality, marks, breakthrough box, and the level and
-- power below the head, or the fragments' bar. part("hero_item", { name = "heroitem1" }), with the options that
-- place it; `tap = false` leaves the taps to what holds it. `card = true` gives it a line-up's card face as well: the
-- grain on the colour's ground and the hero's card picture, which code shows in place of the head.
local o, placement = options_with_placement(..., "name tap card")

local function label(name, options) return text(name, "", { font = "small", color = "white", outline = true }, options) end

return node(o.name or "heroitem", placement, { size = { 180, 220 }, tap = o.tap ~= false,
  image("empty", "cell", { fill = true }),
  image("bg", "common/head_color1", { at = "top", size = 172 }),
  o.card and image("wenli", "zhenrong/bg_up1", { at = "top", size = 172, active = false }) or nil,
  picture("icon", "head_10101", { at = "top", pos = { 0, -6 }, size = 160 }),
  o.card and node("hero_card", { at = "top", pos = { 0, -6 }, size = 160, active = false, picture("raw_image", { fill = true }) }) or nil,
  image("border", "common/bg_head_box1", { at = "top", size = 172 }),
  image("quality", "common/icon_quaility2_1", { at = "top_left", pos = { 4, -4 }, size = { 60, 40 } }),
  image("xingzuo_info", "hero_star_icon/img_star1", { at = "top_right", pos = { -4, -4 }, size = 40 }),
  image("icon_zhenrong", "hero_card/icon_zhenrong", { at = "top_right", pos = { -4, -48 }, size = 36 }),
  node("star_info", { at = "top", size = { 160, 28 } }),
  part("tupo_level_box", { at = "top", pos = { 0, -136 } }),
  -- The level and the power share the strip below the portrait, so that neither covers the face.
  label("level", { at = "bottom_left", pos = { 6, 6 }, align = "left", size = { 70, 30 } }),
  row("arrtri_info", { at = "bottom_right", pos = { -4, 0 }, size = { 100, 40 }, gap = 4, image("icon", "hero_card/icon_pmw", { size = 24 }), label("power") }),
  node("suipian_info", { at = "bottom", size = { 172, 40 },
    image("icon", "common/icon_fragment", { at = "left", size = 32 }),
    node("bar", { at = "right", size = { 132, 26 }, image("track", "bar_track", { fill = true }),
      image("slider", "bar_green", { fill = 3, with = { component("ClipSlider", { left = 0, right = 1 }) } }),
      label("percent", { fill = true }) }) }),
})
