-- A page for every number up to the last that a lesson shows; those without a text stay empty.
local function zoom(name, from, to)
  return clip(name, { tracks = { { path = "", property = "scale", ease = "smooth", keys = { { 0, { from, from, 1 } }, { 0.2, { to, to, 1 } } } } } })
end

local MOTION = plays(zoom("guide_dialog_show", 0, 1), zoom("guide_dialog_hide", 1, 0))
-- A page keeps clear of what it is about.
local OVER_FIELD, OVER_BOARD = { 0, 300 }, { 0, -260 }

local places = {}
for _, number in ipairs { 1, 2, 6, 7, 8, 9, 11, 22, 24, 25, 29 } do places[number] = OVER_FIELD end
for _, number in ipairs { 13, 19, 20, 21, 23, 26, 27, 28, 30, 31, 32, 34 } do places[number] = OVER_BOARD end

local pages = {}
for number = 1, 34 do
  local body = places[number] and row("item", { pos = places[number], w = 980, bg = "plate", pad = 32, with = { MOTION },
    picture("face", "head_10104", { size = 150 }), text("Text", "$fight_guide_" .. number, { grow = true, align = "left" }) })
  pages[number] = node("guide" .. number, { fill = true, active = false, body or node("item", { with = { MOTION } }) })
end

return screen { pages }
