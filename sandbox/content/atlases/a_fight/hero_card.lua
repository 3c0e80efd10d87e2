-- The frames, backgrounds and bars of the heroes' cards.
local art = require "art"
local elements = require "elements"
local draw = require "figures.draw"

local SIZE = 196
local TONES = elements.TONES

local function plate(inset, radius, style)
  return ('<rect x="%d" y="%d" width="%d" height="%d" rx="%d" %s/>'):format(inset, inset, SIZE - 2 * inset, SIZE - 2 * inset, radius, style)
end

local function frame(color)
  local light, dark = table.unpack(TONES[color])
  local function rim(paint, width) return plate(8, 18, ('fill="none" stroke="%s" stroke-width="%d"'):format(paint, width)) end
  local mark = color > 0 and elements.badge(color, 25, 25, 48)
  return art.svg(SIZE, SIZE, draw.shade("rim", light, dark) .. rim(draw.INK, 16) .. rim("url(#rim)", 9) .. (mark or ""))
end

local function background(color)
  local light, dark = table.unpack(TONES[color])
  return art.svg(SIZE, SIZE, draw.shade("sky", dark, draw.INK) .. plate(8, 18, 'fill="url(#sky)"') .. draw.glow(98, 90, 88, light, 0.85))
end

local function bar(...)
  return art.svg(180, 28, draw.shade("bar", ...) .. '<rect width="180" height="28" rx="7" fill="url(#bar)"/>')
end

local pictures = {
  img_progress_green = bar("#b5f27a", "#2f9a3c"),
  img_progress_red = bar("#ff9a80", "#c92433"),
  img_progress_mp = bar("#ffffff", "#c4cbe0"), -- The card tints it.
  bg_head_bars = art.svg(32, 32, '<rect width="32" height="32" rx="11" fill="#140f24"/>', { border = { 12, 12, 12, 12 } }),
  bg_head_red = art.svg(SIZE, SIZE, plate(8, 18, 'fill="#ff2a2a" opacity=".45"')),
  bg_skill_order = art.svg(64, 64, draw.oval(32, 32, 28, 28, "#f0a52c")),
}
for color = 0, #TONES do
  pictures["bg_head" .. color] = frame(color)
  pictures["bg_head" .. color .. "_b"] = background(color)
end
return pictures
