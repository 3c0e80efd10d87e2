-- The season track's cards: the ribbon on a card's corner (1 for the daily cards, 1 to 5 for the round cards' slots),
-- the card's face, and the face of a claimed card.
local art = require "art"

local pictures = {}
local RIBBONS = { "#e0453a", "#e08a3a", "#d4b23a", "#4fa86a", "#4f8fc2" }
for index, fill in ipairs(RIBBONS) do
  pictures["title_arrtri" .. index] = art.svg(72, 72,
    ('<path d="M4 4h64L4 68z" fill="%s" stroke="#18131f" stroke-width="4"/>'):format(fill))
end
pictures.bg_mission_card = art.svg(120, 160,
  '<rect x="3" y="3" width="114" height="154" rx="18" fill="#2b2446" stroke="#120e20" stroke-width="6"/>'
  .. '<rect x="12" y="12" width="96" height="40" rx="10" fill="#3b3160"/>', { border = { 40, 56, 40, 40 } })
pictures.bg_font_finish = art.svg(120, 160,
  '<rect x="3" y="3" width="114" height="154" rx="18" fill="#1c2a22d0" stroke="#4fdc4a" stroke-width="6"/>',
  { border = { 40, 40, 40, 40 } })
return pictures
