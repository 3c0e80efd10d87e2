-- The plain frames of a role's head picture, by gender.
local art = require "art"

local function ring(color)
  return art.svg(160, 160, ('<circle cx="80" cy="80" r="72" fill="none" stroke="%s" stroke-width="10"/>'):format(color))
end

return { bg_head_man = ring("#5b8fe0"), bg_head_female = ring("#e06aa8") }
