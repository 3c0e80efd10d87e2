-- The star milestones' marks.
local art = require "art"

return {
  star_box = art.svg(96, 96, '<path d="M48 6L60 34L90 36L66 56L74 88L48 70L22 88L30 56L6 36L36 34Z" fill="#ffd34a" stroke="#140f24" stroke-width="4"/>'),
}
