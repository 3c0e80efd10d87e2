-- The arena log's results: a won fight's laurel and a lost one's broken sword.
local art = require "art"

local function seal(fill, glyph)
  return art.svg(96, 96, ('<circle cx="48" cy="48" r="44" fill="%s" stroke="#fff2c0" stroke-width="5"/>'):format(fill)
    .. art.glyph(glyph, 48, 50, 52))
end
return { result_win = seal("#3f8a3a", "🏆"), result_lose = seal("#8a2f2a", "💔") }
