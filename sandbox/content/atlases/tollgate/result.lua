-- The rows and marks of a stage's result: the heroes' striped rows, the achievement's seals and the score bars.
local art = require "art"
local draw = require "figures.draw"

local function row(fill) return art.svg(96, 48, ('<rect width="96" height="48" rx="14" fill="%s"/>'):format(fill), { border = { 20, 20, 20, 20 } }) end

local function seal(ring, face, sign)
  return art.svg(96, 96, draw.oval(48, 48, 44, 44, ring, 5) .. draw.oval(48, 48, 34, 34, face, 3) .. sign)
end

local pictures = {
  bg_pingfen_list1 = row("#2a2f6a"),
  bg_pingfen_list2 = row("#1f2356"),
  pic_chengjiu_get = seal("#ffd76e", "#3a9a48", draw.line("M30 50L43 62L66 36", 8, "#fff8e8")),
  pic_chengjiu_noget = seal("#8a8fb0", "#3a3f66", draw.line("M34 34L62 62M62 34L34 62", 8, "#fff8e8")),
}
local TONES = { "#ff6a4a", "#4aa8ff", "#7ad04a", "#ffd24a", "#b07aff" }
for color, tone in ipairs(TONES) do
  pictures["img_pingfen_progress" .. color] = art.svg(180, 24, ('<rect width="180" height="24" rx="7" fill="%s"/>'):format(tone))
end
return pictures
