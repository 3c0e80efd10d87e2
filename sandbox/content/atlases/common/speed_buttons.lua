-- The speed-up button of a countdown: "btn_2" while it costs, "btn_3" once the rest is free.
local art = require "art"

local function face(light, dark, edge)
  return art.svg(96, 96, ('<defs><linearGradient id="f" x2="0" y2="1"><stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>'):format(light, dark)
    .. ('<rect x="3" y="3" width="90" height="90" rx="26" fill="url(#f)" stroke="%s" stroke-width="5"/>'):format(edge),
    { border = { 32, 32, 32, 32 } })
end

return { btn_2 = face("#b58cff", "#6a3fd0", "#2e1766"), btn_3 = face("#a4e866", "#35a03c", "#134a1d") }
