-- The watch tower's rune, "icon_fuwen_" and the campaign's chapters passed: each raises the tower's yield.
local art = require "art"

local pictures = {}
for passed = 0, 10 do
  pictures["icon_fuwen_" .. passed] = art.svg(128, 128,
    '<circle cx="64" cy="64" r="58" fill="#3a5a8a" stroke="#f2e2b0" stroke-width="6"/>' .. art.glyph("🗼", 64, 68, 64))
end
return pictures
