-- The period activities' own marks in their first style: the score's badge, grey below its threshold, lit from it.
local art = require "art"
local draw = require "figures.draw"

local function badge(ring, face)
  return art.svg(96, 96, draw.oval(48, 48, 44, 44, ring, 5) .. draw.oval(48, 48, 32, 32, face, 3))
end

return {
  hd1_icon_jifen1 = badge("#8a8fb0", "#3a3f66"),
  hd1_icon_jifen2 = badge("#ffd76e", "#e8782a"),
}
