-- The gift tab's badges of a recommended pack ("icon_hot" and the pack's `recommend_id`).
local art = require "art"

local function badge(fill, word)
  return art.svg(176, 88, ('<rect x="4" y="4" width="168" height="80" rx="24" fill="%s" stroke="#140f24" stroke-width="5"/>'
    .. '<text x="88" y="58" font-family="DejaVu Sans" font-weight="bold" font-size="36" text-anchor="middle" fill="#fff6d0">%s</text>'):format(fill, word))
end

return { icon_hot1 = badge("#e0442a", "HOT"), icon_hot2 = badge("#2a8ae0", "NEW") }
