-- What comes over the whole battle screen, in two lists: the shades with what is lifted above them, and the notices.
local function shade(name, options) return image(name, "white", { fill = true, color = "#00000000", active = false }, options or {}) end

local function stripe(name, color, y, height, content)
  return image(name, "a_fight/hud_banner", content, { pos = { 0, y }, size = { 1080, height }, color = color, active = false,
    image("upper", "a_fight/hud_banner", { at = "top", size = { 1080, 4 }, color = "gold" }),
    image("lower", "a_fight/hud_banner", { at = "bottom", size = { 1080, 4 }, color = "gold" }),
  })
end

local function banner(name, color, y)
  return stripe(name, color, y, 104, { with = { component "CanvasGroup" }, text("Text", { fill = { 110, 12 }, font = "title", color = "white", outline = true, shrink = true }) })
end

local function fade(name, from, to)
  return clip(name, { tracks = { { path = "", component = "CanvasGroup", property = "alpha", keys = { { 0, from }, { 0.15, to } } } } })
end

local WARNING = clip("warnning_anim", { tracks = {
  { path = "", property = "scale.y", ease = "smooth", keys = { { 0, 0 }, { 0.2, 1 }, { 1.8, 1 }, { 2, 0 } } },
  { path = "Text", component = "Text", property = "color.a", keys = { { 0.3, 1 }, { 0.55, 0.3 }, { 0.8, 1 }, { 1.05, 0.3 }, { 1.3, 1 } } },
} })

local markers = {}
for index = 1, 5 do
  markers[index] = node("targte_choose_" .. index, { at = "bottom_left", pivot = "center", size = 200, tap = true, active = false })
end

return {
  shade "fadein_black2",
  shade("fadein_black", { tap = true }),
  node("heros_hightlight", { fill = true }),
}, {
  node("target_choose_effect", { fill = true, markers }),
  node("click_study", { rect = { anchor_min = { 0, 0.5 }, anchor_max = { 1, 1 }, size_delta = { 0, 0 } }, tap = true, active = false }),
  image("icon_weak", "a_fight/hud_weak", { active = false }),
  image("use_item_tips", "plate", { at = "bottom", pos = { 0, 480 }, size = { 920, 280 }, tap = true, active = false,
    with = { component "CanvasGroup", plays(fade("common_ui_show", 0, 1), fade("common_ui_hide", 1, 0)) },
    picture("icon", { at = "left", pos = { 36, 0 }, size = 150 }),
    text("title", { fill = { 210, 24, 30, 196 }, font = "heading", color = "gold", align = "left" }),
    text("tips", { fill = { 210, 92, 30, 70 }, font = 32, align = "top_left", shrink = true }),
    text("no_target", "$fight_no_target", { at = "bottom_left", pos = { 210, 24 }, font = 32, color = "red" }),
  }),
  banner("skill_tips_info", "#141a4ae6", 90),
  banner("damage_tips_info", "#5c0f1ce6", 210),
  stripe("warnning_effect", "#8c1020f0", 380, 230, { with = { plays(WARNING) },
    text("Text", "$fight_warning", { pos = { 0, 32 }, font = 104, color = "gold", outline = true }),
    text("caption", "$fight_warning_boss", { pos = { 0, -64 }, color = "white", outline = true }) }),
  image("arrtri_study", "a_fight/hud_chart", { size = { 160, 106 }, active = false }),
}
