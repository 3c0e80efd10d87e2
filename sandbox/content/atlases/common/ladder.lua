-- The ladder's rows: a board's line, the player's own, and the arrows that fold a stage's players and mark a move.
local art = require "art"

local function plate(fill, stroke)
  return art.svg(300, 100, ('<rect x="3" y="3" width="294" height="94" rx="18" fill="%s" stroke="%s" stroke-width="5"/>'):format(fill, stroke))
end

return {
  bg_common11 = plate("#241e44", "#4a3f7a"),
  bg_common11b = plate("#3a2f18", "#e2ac48"),
  arrow_down = art.svg(64, 64, '<path d="M8 20H56L32 52Z" fill="#fff0b0" stroke="#140f24" stroke-width="4"/>'),
  arrow_up = art.svg(64, 64, '<path d="M8 44H56L32 12Z" fill="#fff0b0" stroke="#140f24" stroke-width="4"/>'),
}
