-- The five colours of fighters and pieces.
local art = require "art"
local draw = require "figures.draw"

local elements = {}

-- Light and dark, by colour; 0 is an empty slot.
elements.TONES = {
  [0] = { "#5a5f7d", "#262942" }, { "#ff9470", "#a31f2c" }, { "#7fd4ff", "#1c4fb8" }, { "#a4e866", "#1f7a3c" },
  { "#ffe98a", "#c9761a" }, { "#d3a0ff", "#4d2599" },
}
-- The shapes of the colours, for those who do not tell them apart.
elements.MARKS = {
  "M0 -13Q12 -2 9 6Q0 16 -9 6Q-11 0 -5 -5L-2 0Z", "M0 -13Q16 10 0 12Q-16 10 0 -13Z", "M-10 10Q-13 -11 11 -11Q12 12 -10 10Z",
  "M0 -14L4 -4L14 0L4 4L0 14L-4 4L-14 0L-4 -4Z", "M3 -12A12 12 0 1 0 11 6A10 10 0 0 1 3 -12Z",
}

-- A disc of that size around (x, y), with the colour's shape on it.
function elements.badge(color, x, y, size)
  return draw.shade("badge" .. color, table.unpack(elements.TONES[color]))
    .. draw.at(x, y, size / 48, draw.oval(0, 0, 22, 22, "url(#badge" .. color .. ")", 4) .. draw.shape(elements.MARKS[color], "#fff", 2))
end

-- A disc around (x, y) of the five colours, one wedge each from the top, in the light (1) or dark (2) tones: the mark of
-- a team of every colour.
function elements.wheel(x, y, radius, tone)
  local wedges = {}
  for color = 1, 5 do
    local from, to = (color - 1.25) * math.pi * 2 / 5, (color - 0.25) * math.pi * 2 / 5
    wedges[color] = ('<path d="M%g %gL%.2f %.2fA%g %g 0 0 1 %.2f %.2fZ" fill="%s"/>'):format(x, y,
      x + radius * math.cos(from), y + radius * math.sin(from), radius, radius,
      x + radius * math.cos(to), y + radius * math.sin(to), elements.TONES[color][tone])
  end
  return table.concat(wedges) .. draw.oval(x, y, radius, radius, "none", 3)
end

-- A boss's health bars, one a colour from 0 (none) to 5, named `prefix .. color`: a rounded face of the colour's tones,
-- and a gloss across its top, `inset` = { x, y } from the face's corner, `thick` high and of that `opacity`.
function elements.health_bars(prefix, width, height, radius, inset, thick, opacity)
  local pictures = {}
  for color = 0, 5 do
    local light, dark = table.unpack(elements.TONES[color])
    pictures[prefix .. color] = art.svg(width, height, draw.shade("bar", light, dark)
      .. ('<rect x="0" y="0" width="%d" height="%d" rx="%d" fill="url(#bar)"/>'):format(width, height, radius)
      .. ('<rect x="%d" y="%d" width="%d" height="%d" rx="4" fill="#ffffff" fill-opacity="%g"/>'):format(inset[1], inset[2],
        width - 2 * inset[1], thick, opacity))
  end
  return pictures
end

return elements
