-- The heroes' quality marks that "#607" (rare), "#608" (epic) and "#609" (legendary) stand for in a text.
local art = require "art"

local function mark(color)
  return art.svg(48, 48, ('<path d="M24 3L30 17L45 18L33 28L37 44L24 35L11 44L15 28L3 18L18 17Z" fill="%s" '
    .. 'stroke="#140f24" stroke-width="3"/>'):format(color))
end

return { ["icon-607"] = mark("#4fa3ff"), ["icon-608"] = mark("#c26bff"), ["icon-609"] = mark("#ffb22e") }
