-- The gift offers' backgrounds by colour ("bg_gift" and a number up to 100) and their item frames (the same and "b").
local art = require "art"

local TONES = {
  { "#3a5fd0", "#1b2a6e" }, { "#9a44d8", "#3f1670" }, { "#e0902a", "#6e3410" }, { "#3fae5a", "#15502a" },
  { "#d84a6a", "#6e1630" },
}

local pictures = {}
for n, tone in ipairs(TONES) do
  pictures["bg_gift" .. n] = art.svg(128, 128, ('<linearGradient id="f" x2="0" y2="1"><stop stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
    .. '<rect x="2" y="2" width="124" height="124" rx="22" fill="url(#f)" stroke="#140f24" stroke-width="4"/>'):format(tone[1], tone[2]),
    { border = { 30, 30, 30, 30 } })
  pictures["bg_gift" .. n .. "b"] = art.svg(96, 96, ('<rect x="2" y="2" width="92" height="92" rx="16" fill="%s" fill-opacity="0.45" stroke="%s" stroke-width="3"/>'):format(tone[2], tone[1]),
    { border = { 22, 22, 22, 22 } })
end
return pictures
