-- The templates of the floating texts. Each plays its clip when it is activated, and lives as long as that lasts.
local function rises(name, pop, height, length)
  return clip(name, { tracks = {
    { path = "Text", property = "scale", ease = "smooth", keys = { { 0, { 0.4, 0.4, 1 } }, { 0.1, { pop, pop, 1 } }, { 0.24, { 1, 1, 1 } } } },
    { path = "Text", property = "anchored_position.y", keys = { { 0, 0 }, { 0.25, height * 0.5 }, { length, height } } },
    { path = "", component = "CanvasGroup", property = "alpha", keys = { { 0, 1 }, { length - 0.25, 1 }, { length, 0 } } },
  } })
end

local RISE = rises("fight_text_rise", 1.3, 110, 1)
local SLAM = rises("fight_text_slam", 1.8, 90, 1.15)
local SINK = rises("fight_text_word", 1.35, -50, 0.9)

local function floating(name, motion, scale, content)
  return node(name, { at = "bottom_left", pivot = "center", scale = scale, active = false, content,
    with = { component "CanvasGroup", component("ClipPlayer", { clips = { motion } }) } })
end

local function number(name, color, scale, motion)
  return floating(name, motion or RISE, scale, node("Text", { with = {
    component("SpriteList", { color = color, gap = -14 }), component("ArtText", { format = "fight_num_{0}" }),
  } }))
end

local function word(name, key, color) return floating(name, SINK, 1, text("Text", key, { font = "heading", color = color, outline = true })) end

return screen { atlases = { "common" },
  number("default", "#ffffff", 0.85),
  number("jiaxue", "#8cf06a", 0.85),
  number("strong", "#ffd24a", 1),
  number("weak", "#b4bcd8", 0.7),
  number("miss", "#b4bcd8", 0.65),
  number("critical", "#ff6a3c", 1.15, SLAM),
  number("on_weak", "#ff8ad8", 1.1, SLAM),
  word("weak_img", "$fight_word_weak", "dim"),
  word("strong_img", "$fight_word_strong", "gold"),
  word("miss_img", "$fight_word_miss", "dim"),
  word("critical_img", "$fight_word_critical", "red"),
  word("guard_img", "$fight_word_guard", "blue"),
  word("stun_img", "$fight_word_stun", "purple"),
  word("on_weak_img", "$fight_word_weak_point", "#ff8ad8"),
}
