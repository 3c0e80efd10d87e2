-- The arena's class badges, "icon_arena_" and the class id, and "icon_class1", the badge of the unranked.
local art = require "art"

local CLASSES = { { "#a8683a", "#5a3010" }, { "#b8c0cc", "#5a6070" }, { "#e8c040", "#7a5a10" }, { "#6ad0d8", "#1a6a78" },
  { "#b8e8ff", "#3a6aa8" }, { "#c890e8", "#5a2a80" }, { "#e86a5a", "#7a2018" }, { "#ffd870", "#a04010" } }
local function badge(fill, edge, mark)
  return art.svg(160, 160, ('<path d="M80 8 L146 40 L136 120 L80 152 L24 120 L14 40 Z" fill="%s" stroke="%s" stroke-width="8"/>'):format(fill, edge)
    .. mark)
end
local pictures = {}
for id, tones in ipairs(CLASSES) do
  local stars = ""
  for star = 1, id do stars = stars .. ('<circle cx="%d" cy="112" r="7" fill="#fff6d0"/>'):format(80 + (star - (id + 1) / 2) * 20) end
  pictures["icon_arena_" .. id] = badge(tones[1], tones[2], art.glyph("⚔️", 80, 70, 70) .. stars)
end
pictures.icon_class1 = badge("#4a4a5a", "#202028", art.glyph("⚔️", 80, 76, 64))
return pictures
