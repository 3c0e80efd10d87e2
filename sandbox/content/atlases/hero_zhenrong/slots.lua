-- The line-up's empty places, one tint for each team colour, and the scroll slots' frames, filled and empty.
local art = require "art"

local TINTS = { [0] = "#54463c", "#6b3d3d", "#2a566e", "#2a5c52", "#755825", "#514362", "#3c3c48" }
local pictures = {
  bg_item_border = art.svg(96, 96, '<rect x="3" y="3" width="90" height="90" rx="14" fill="#2b2440" stroke="#ffd76e" stroke-width="5"/>',
    { border = { 24, 24, 24, 24 } }),
  bg_item_empty = art.svg(96, 96, '<rect x="3" y="3" width="90" height="90" rx="14" fill="#1c1830" stroke="#5a5270" stroke-width="4" stroke-dasharray="10 6"/>',
    { border = { 24, 24, 24, 24 } }),
}
for colour = 0, 6 do
  pictures["bg_team" .. colour] = art.svg(96, 96, ('<rect x="3" y="3" width="90" height="90" rx="16" fill="%s" stroke="#140f24" stroke-width="4"/>'
    .. '<path d="M48 26L48 70M26 48L70 48" stroke="#fff2c0" stroke-width="8" stroke-linecap="round"/>'):format(TINTS[colour]),
    { border = { 28, 28, 28, 28 } })
end
return pictures
