-- The runes' icons: the `icon` of RuneBase.csv, or "icon_fuwen_{id}" where it is empty.
local art = require "art"

local ELEMENT = { "#c8492f", "#2f7fc8", "#3f9a46", "#d9b43a", "#6b3fa0" }
local pictures = {}
local function rune(name, colour, glyph)
  pictures[name] = art.svg(128, 128, ('<circle cx="64" cy="64" r="58" fill="%s" stroke="#f2e2b0" stroke-width="6"/>'):format(colour)
    .. art.glyph(glyph, 64, 68, 64))
end
local chapter = { [1] = 1071, [2] = 1072, [3] = 1073 }
for line = 1, 5 do
  for place = 1, 3 do
    local id = line * 10 + place + 1000
    local name = chapter[line] and line == place and ("icon_fuwen" .. chapter[line]) or ("icon_fuwen_" .. id)
    rune(name, ELEMENT[line], ({ "🔥", "💧", "🌿", "☀️", "🌙" })[line])
  end
end
for id, glyph in pairs { [2001] = "🧭", [2002] = "🏠", [2003] = "📖", [2004] = "🗼", [2005] = "🔒", [2006] = "🎖️" } do
  rune("icon_fuwen_" .. id, "#5a4f73", glyph)
end
return pictures
