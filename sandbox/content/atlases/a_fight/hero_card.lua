-- The frames, backgrounds and bars of the heroes' cards.
local art = require "art"
local draw = require "figures.draw"

local SIZE = 196
-- Light and dark, by colour; 0 is an empty slot.
local TONES = {
  [0] = { "#5a5f7d", "#262942" }, { "#ff9470", "#a31f2c" }, { "#7fd4ff", "#1c4fb8" }, { "#a4e866", "#1f7a3c" },
  { "#ffe98a", "#c9761a" }, { "#d3a0ff", "#4d2599" },
}
-- The shapes of the colours, for those who do not tell them apart.
local MARKS = {
  "M0 -13Q12 -2 9 6Q0 16 -9 6Q-11 0 -5 -5L-2 0Z", "M0 -13Q16 10 0 12Q-16 10 0 -13Z", "M-10 10Q-13 -11 11 -11Q12 12 -10 10Z",
  "M0 -14L4 -4L14 0L4 4L0 14L-4 4L-14 0L-4 -4Z", "M3 -12A12 12 0 1 0 11 6A10 10 0 0 1 3 -12Z",
}

local function plate(inset, radius, style)
  return ('<rect x="%d" y="%d" width="%d" height="%d" rx="%d" %s/>'):format(inset, inset, SIZE - 2 * inset, SIZE - 2 * inset, radius, style)
end

local function frame(color)
  local light, dark = table.unpack(TONES[color])
  local function rim(paint, width) return plate(8, 18, ('fill="none" stroke="%s" stroke-width="%d"'):format(paint, width)) end
  local mark = MARKS[color] and draw.at(25, 25, 1, draw.oval(0, 0, 22, 22, "url(#rim)", 4) .. draw.shape(MARKS[color], "#fff", 2))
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
