-- The activities' shared marks: the soft shadow under a calendar's reward.
local art = require "art"

return {
  bg_item2 = art.svg(96, 96, '<ellipse cx="48" cy="80" rx="40" ry="12" fill="#000000" fill-opacity="0.35"/>'),
}
