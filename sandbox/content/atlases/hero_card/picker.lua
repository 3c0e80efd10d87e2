-- The hero picker's marks: a leader's crown and the camp filter's funnel, lit while a camp is chosen.
local art = require "art"

local function funnel(fill)
  return art.svg(64, 64, ('<path d="M8 10L56 10L38 32L38 52L26 58L26 32Z" fill="%s" stroke="#140f24" stroke-width="4"/>'):format(fill))
end

return {
  icon_leader = art.svg(56, 56, '<path d="M6 44L10 14L22 28L28 8L34 28L46 14L50 44Z" fill="#ffd34e" stroke="#140f24" stroke-width="4"/>'),
  btn_filtrate = funnel("#cfc6b8"),
  btn_filtrate_on = funnel("#ffc65a"),
}
