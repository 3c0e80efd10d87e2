-- The new guild boss's end of a period: the title, the three frames and the banner under the title that says how the
-- boss left, won in gold and escaped in grey.
local art = require "art"

local function frame_body(width, height, light, dark)
  return ('<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
    .. '<stop offset="1" stop-color="%s"/></linearGradient></defs><rect x="2" y="2" width="%d" height="%d" rx="18" fill="url(#g)"'
    .. ' stroke="%s" stroke-width="4"/>'):format(light, dark, width - 4, height - 4, light)
end

local function frame(width, height, light, dark) return art.svg(width, height, frame_body(width, height, light, dark)) end

local function banner(width, height, light, dark, words)
  return art.svg(width, height, frame_body(width, height, light, dark)
    .. ('<text x="%d" y="%d" font-family="serif" font-size="30" font-weight="bold" text-anchor="middle" fill="#fff6dc"'
    .. ' stroke="#2a1a08" stroke-width="1.5">%s</text>'):format(width // 2, height // 2 + 11, words))
end

local function title(word, colour)
  return art.svg(520, 90, ('<text x="260" y="66" font-family="serif" font-size="64" font-weight="bold" text-anchor="middle"'
    .. ' fill="%s" stroke="#2a1a08" stroke-width="3">%s</text>'):format(colour, word))
end

local OUTCOMES = {
  win = { "#f2c14e", "#7a4f12", "VICTORY", "THE BOSS HAS FALLEN" },
  escape = { "#9aa3ad", "#2f353b", "ESCAPED", "THE BOSS GOT AWAY" },
}
local pictures = {}
for name, look in pairs(OUTCOMES) do
  pictures["title_" .. name] = title(look[3], look[1])
  pictures["img_" .. name .. "1"] = frame(200, 200, look[1], look[2])
  pictures["img_" .. name .. "2"] = banner(480, 60, look[1], look[2], look[4])
  pictures["img_" .. name .. "3"] = frame(400, 110, look[1], look[2])
end
return pictures
