-- The grades' and the heroes' quality marks as a text writes them, each its letter in its colour: "#614" C, "#613" B,
-- "#607" A, "#608" S and "#609" SS, the letters that the grade tables and the hero cards show.
local art = require "art"

local function mark(letter, color)
  local width = 30 * #letter + 18
  local text = ('<text x="%g" y="41" font-family="DejaVu Sans" font-weight="bold" font-size="44" text-anchor="middle" '
    .. '%%s>%s</text>'):format(width / 2, letter)
  return art.svg(width, 48, text:format('stroke="#140f24" stroke-width="8" stroke-linejoin="round"')
    .. text:format(('fill="%s"'):format(color)))
end

return { ["icon-614"] = mark("C", "#c4c8d4"), ["icon-613"] = mark("B", "#4fdc4a"), ["icon-607"] = mark("A", "#4fa3ff"),
  ["icon-608"] = mark("S", "#c26bff"), ["icon-609"] = mark("SS", "#ffb22e") }
