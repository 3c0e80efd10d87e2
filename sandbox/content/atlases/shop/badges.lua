-- The shop's badges: the banner of an arena tier's goods, "title_arena" and the tier.
local art = require "art"

local TIERS = { "#8d6e63", "#90a4ae", "#d4a017", "#4fc3f7", "#ab47bc" }

local pictures = {}
for tier, color in ipairs(TIERS) do
  pictures["title_arena" .. tier] = art.svg(320, 64, ('<rect x="2" y="2" width="316" height="60" rx="14" fill="%s" stroke="#2a2018" stroke-width="4"/>'):format(color))
end
return pictures
