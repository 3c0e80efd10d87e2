-- The achievement stars of an activity's stages: lit once the stage's achievement is made, grey before.
local art = require "art"

local function star(fill)
  return art.svg(64, 64, ('<path d="M32 4L40 24L62 25L45 39L51 60L32 48L13 60L19 39L2 25L24 24Z" fill="%s"/>'):format(fill))
end

return {
  icon_chengjiu_star = star("#ffd24a"),
  icon_chengjiu_star_gray = star("#6a6e88"),
}
