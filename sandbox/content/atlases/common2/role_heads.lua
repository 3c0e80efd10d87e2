-- The frames around a player's head, by gender.
local art = require "art"

local function ring(light, dark)
  return art.svg(160, 160, ('<circle cx="80" cy="80" r="72" fill="none" stroke="%s" stroke-width="12"/>'
    .. '<circle cx="80" cy="80" r="64" fill="none" stroke="%s" stroke-width="4"/>'):format(dark, light))
end

return { bg_head_man = ring("#9fd2ff", "#2a5f9e"), bg_head_female = ring("#ffc2e0", "#a23d73") }
