-- The figures of the combo counter. Bitmap text finds its sprites in this atlas only.
local art = require "art"
local draw = require "figures.draw"

local HEIGHT = 112

local function figure(character, width, height, top, bottom)
  local text = ('<text x="%g" y="%g" font-family="DejaVu Sans" font-weight="bold" font-size="%g" text-anchor="middle" %%s>%s</text>')
    :format(width / 2, height * 0.84, height * 0.9, character)
  local rim = ('stroke="%s" stroke-width="%g" stroke-linejoin="round"'):format(draw.INK, height / 8)
  return art.svg(width, height, draw.shade("face", top, bottom) .. text:format(rim) .. text:format('fill="url(#face)"'))
end

local pictures = { ["combo_rate_%2e"] = figure(".", 18, 52, "#ffffff", "#9fe2ff") }
for digit = 0, 9 do
  pictures["combo_count_" .. digit] = figure(digit, 78, HEIGHT, "#fffbd0", "#ff9a1f")
  pictures["combo_rate_" .. digit] = figure(digit, 36, 52, "#ffffff", "#9fe2ff")
end
return pictures
