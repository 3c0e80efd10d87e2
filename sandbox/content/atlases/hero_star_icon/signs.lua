-- The star-sign marks, by the kind of a hero's star sign.
local art = require "art"

return {
  img_star1 = art.svg(56, 56, '<circle cx="28" cy="28" r="24" fill="#2446a8" stroke="#140f24" stroke-width="3"/>'
    .. '<path d="M28 10L32 24L46 28L32 32L28 46L24 32L10 28L24 24Z" fill="#fff0b0"/>'),
}
