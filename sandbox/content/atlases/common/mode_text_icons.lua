-- The text icons of the modes: "#578" before a score, and "#614" and "#613", the two lowest of the grades whose
-- higher three are the quality marks "#607", "#608" and "#609".
local art = require "art"

local function mark(color)
  return art.svg(48, 48, ('<path d="M24 3L30 17L45 18L33 28L37 44L24 35L11 44L15 28L3 18L18 17Z" fill="%s" '
    .. 'stroke="#140f24" stroke-width="3"/>'):format(color))
end

return { ["icon-578"] = art.emoji("🏆", 48), ["icon-614"] = mark("#9aa0ad"), ["icon-613"] = mark("#4fdc4a") }
