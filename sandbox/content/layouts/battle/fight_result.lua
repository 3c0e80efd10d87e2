local LENGTH = 1.8

local function fade(keys) return { path = "words", component = "CanvasGroup", property = "alpha", keys = keys } end

local pop = { path = "words", property = "scale", ease = "smooth",
  keys = { { 0, { 2.4, 2.4, 1 } }, { 0.22, { 0.92, 0.92, 1 } }, { 0.36, { 1, 1, 1 } } } }
local sink = { path = "words", property = "anchored_position.y", ease = "smooth", keys = { { 0, 220 }, { 0.5, 0 } } }
local come_and_go = fade { { 0, 0 }, { 0.2, 1 }, { LENGTH - 0.25, 1 }, { LENGTH, 0 } }

local victory = plays(clip("victory_show", { tracks = { pop, come_and_go } }))
local defeat = plays(
  clip("defeat_show_always", { tracks = { sink, come_and_go } }),
  clip("defeat_show", { tracks = { sink, fade { { 0, 0 }, { 0.2, 1 } } } }))
local shade = plays(clip("fight_bg_show", { tracks = {
  { path = "", component = "Image", property = "color.a", keys = { { 0, 0 }, { 0.2, 0.5 }, { LENGTH - 0.25, 0.5 }, { LENGTH, 0 } } },
} }))

local function banner(name, caption, player, ribbon_color, text_color)
  return node(name, { at = "center", pos = { 0, 320 }, active = false, with = { component "Canvas", player },
    image("words", "ribbon", { size = { 940, 230 }, color = ribbon_color, with = { component "CanvasGroup" },
      text("Text", caption, { fill = { 0, 0, 0, 34 }, font = 104, color = text_color, outline = true }) }) })
end

return screen {
  image("bg", "white", { fill = true, color = "#05030f80", with = { shade } }),
  banner("win", "$fight_victory", victory, "white", "gold"),
  banner("lose", "$fight_defeat", defeat, "#6f7fb0", "dim"),
  banner("end", "$fight_over", victory, "white", "white"),
}
