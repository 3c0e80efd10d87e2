-- The star-sign marks, by the kind of a hero's star sign.
local art = require "art"

local SIGN_COLORS = { "#2446a8", "#a83a24", "#2a8a4a", "#a88a24", "#6a2aa8", "#247f9a",
  "#9a2470", "#5a7a24", "#a85a24", "#24509a", "#7a2430", "#3a3a9a" }

local pictures = {}
for sign, color in ipairs(SIGN_COLORS) do
  pictures["img_star" .. sign] = art.svg(56, 56, ('<circle cx="28" cy="28" r="24" fill="%s" stroke="#140f24" stroke-width="3"/>'):format(color)
    .. '<path d="M28 10L32 24L46 28L32 32L28 46L24 32L10 28L24 24Z" fill="#fff0b0"/>')
end
return pictures
