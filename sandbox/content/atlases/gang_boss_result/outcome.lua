-- The new guild boss's end of a period: the title and the three frames, won in gold and escaped in grey.
local art = require "art"

local function frame(width, height, light, dark)
  return art.svg(width, height, ('<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
    .. '<stop offset="1" stop-color="%s"/></linearGradient></defs><rect x="2" y="2" width="%d" height="%d" rx="18" fill="url(#g)"'
    .. ' stroke="%s" stroke-width="4"/>'):format(light, dark, width - 4, height - 4, light))
end

local function title(word, colour)
  return art.svg(520, 90, ('<text x="260" y="66" font-family="serif" font-size="64" font-weight="bold" text-anchor="middle"'
    .. ' fill="%s" stroke="#2a1a08" stroke-width="3">%s</text>'):format(colour, word))
end

local OUTCOMES = { win = { "#f2c14e", "#7a4f12", "VICTORY" }, escape = { "#9aa3ad", "#2f353b", "ESCAPED" } }
local pictures = {}
for name, look in pairs(OUTCOMES) do
  pictures["title_" .. name] = title(look[3], look[1])
  pictures["img_" .. name .. "1"] = frame(200, 200, look[1], look[2])
  pictures["img_" .. name .. "2"] = frame(280, 60, look[1], look[2])
  pictures["img_" .. name .. "3"] = frame(400, 110, look[1], look[2])
end
return pictures
