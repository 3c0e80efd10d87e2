-- The event stages' marks in texts and buttons: "#588" beside a chance that rises, and the green "btn_5" of a stage
-- that was reached before.
local art = require "art"

return {
  ["icon-588"] = art.emoji("🔼", 48),
  btn_5 = art.svg(96, 96, '<rect x="3" y="3" width="90" height="90" rx="26" fill="#3aa24a" stroke="#134a1d" stroke-width="5"/>',
    { border = { 32, 32, 32, 32 } }),
}
