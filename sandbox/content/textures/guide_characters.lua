-- The guides' characters: the usual guide beside a dialog ("draw_" and its id), and the girl tip's; and the square
-- that the pointer's darkening draws its hole on, whose shader needs only its corners.
local art = require "art"

return {
  draw_11308 = art.emoji("🧙", 240),
  ["163039_a"] = art.emoji("👧", 300),
  guide_darkening = art.svg(4, 4, '<rect width="4" height="4" fill="#ffffff"/>'),
}
