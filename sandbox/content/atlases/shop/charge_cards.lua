-- The charge tab's text boxes behind a product, "bg_rechagre_card" and the product's sort: diamonds, the two month
-- cards, gift packs, the season pass, and the other sorts.
local art = require "art"

local TONES = { [0] = { "#1f3a6a", "#5aa0e6" }, { "#5a3a12", "#e6b45a" }, { "#4a1a5a", "#d67ae6" }, { "#5a1a1a", "#e67a5a" },
  { "#1a4a1f", "#7ae67a" }, { "#3a3a3a", "#b0b0b0" }, { "#3a3a3a", "#b0b0b0" }, { "#1a4a4a", "#5ae6d6" } }

local sprites = {}
for sort, tone in pairs(TONES) do
  sprites["bg_rechagre_card" .. sort] = art.svg(96, 64, ('<rect x="2" y="2" width="92" height="60" rx="14" fill="%s" '
    .. 'stroke="%s" stroke-width="3"/>'):format(tone[1], tone[2]), { border = { 20, 20, 20, 20 } })
end
return sprites
