-- The frames around a player's head, by gender, and around a head portrait in an item box.
local art = require "art"

local function ring(light, dark)
  return art.svg(160, 160, ('<circle cx="80" cy="80" r="72" fill="none" stroke="%s" stroke-width="12"/>'
    .. '<circle cx="80" cy="80" r="64" fill="none" stroke="%s" stroke-width="4"/>'):format(dark, light))
end

return {
  bg_head_man = ring("#9fd2ff", "#2a5f9e"),
  bg_head_female = ring("#ffc2e0", "#a23d73"),
  hero_head0 = art.svg(160, 160, '<circle cx="80" cy="80" r="76" fill="#1c1836"/>'
    .. '<circle cx="80" cy="80" r="70" fill="none" stroke="#f3c768" stroke-width="10"/>'
    .. '<circle cx="80" cy="80" r="63" fill="none" stroke="#8a5a1c" stroke-width="3"/>'),
}
