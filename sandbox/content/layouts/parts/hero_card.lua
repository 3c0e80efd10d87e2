-- A hero's card, 196 x 254: part("hero_card", { name = "heros_item_1", at = "center" }), with the options that
-- place it. It is placed by its centre, where effects play.
local o, placement = options_with_placement(..., "name")
local name = o.name

local SIZE = 196
local FOOT = { at = "bottom", size = SIZE }

local function portrait(prefix)
  return { picture(prefix .. "head", { at = "bottom", pos = { 0, 10 }, size = SIZE - 20 }),
    prefix == "" and image("bg_red", "a_fight/bg_head_red", FOOT, { active = false }),
    image(prefix .. "border", "a_fight/bg_head0", FOOT) }
end

local function gauge(bar_name, sprite, y, height)
  return image(bar_name, sprite, { at = "top", pos = { 0, -y }, size = { 180, height }, with = { component("ClipSlider", { left = 0, right = 1 }) } })
end

local function clip(clip_name) return { component("ClipPlayer", { clips = { clip_name }, play_automatically = false }) } end

local function label(label_name, options) return text(label_name, { font = "small", color = "white", outline = true }, options) end

-- The picture stands on the bars. The reveal lets "now" grow from there.
local ON_BARS = { at = "bottom", pos = { 0, 58 }, size = SIZE }

return node(name, placement, { size = { SIZE, 254 }, pivot = "center", tap = true, atlases = { "common" }, with = clip "hero_icon_up",
  node("anim_node", { fill = true,
    image("pre_bg", "a_fight/bg_head0_b", ON_BARS, { active = false, portrait "pre_" }),
    node("now", ON_BARS, { with = { component "RectMask2D" }, image("bg", "a_fight/bg_head0_b", FOOT), portrait "" }),
    image("bar", "a_fight/bg_head_bars", { at = "bottom", size = { 192, 60 },
      gauge("hp", "a_fight/img_progress_green", 5, 28),
      gauge("mp", "a_fight/img_progress_mp", 37, 18),
      label("Text", { at = "top", pos = { 0, -2 }, size = { 180, 34 } }),
    }),
    list("buff", { horizontal = true, scroll = false, gap = -3, align = "left", at = "bottom", pos = { 0, 66 }, size = { 186, 40 },
      node(name .. "_buff", { size = 40, picture("icon", { fill = true }), label("Text", { at = "bottom_right", pos = { 2, -6 }, font = 24 }) }) }),
    list("shicong", { scroll = false, gap = 2, at = "top_right", pos = { -10, -10 }, size = { 48, 148 },
      node(name .. "_retinue", { size = 48, picture("icon", { fill = true }) }) }),
    image("skill_order", "a_fight/bg_skill_order", { at = "top_right", pivot = "center", pos = { -26, -18 }, active = false, label("Text", { font = "body" }) }),
    node("item_effect", ON_BARS, { active = false, picture("icon", { pos = { 0, 20 }, size = 96 }), label("Text", { pos = { 0, -50 }, font = "body" }) }),
    node("effect_node", { pos = { 0, 29 }, active = false }),
    node("fc_node", { at = "top", pos = { 0, 90 }, size = { SIZE, 90 }, active = false, with = clip "fc_node_anim",
      label("add_fc", { at = "top", color = "green", font = "body" }), label("fc", { at = "bottom", color = "gold" }) }),
  }),
})
