-- The fruit store's bar fill: amber while fruit can still go in, red once the store is full.
local art = require "art"

local pictures = {}
for name, tone in pairs { progress_bar_gs2 = { "#ffd87a", "#d88a1c" }, progress_bar_gs2max = { "#ff9a8a", "#c0282c" } } do
  pictures[name] = art.svg(64, 24, ('<linearGradient id="g" x2="0" y2="1"><stop stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
    .. '<rect x="1" y="1" width="62" height="22" rx="11" fill="url(#g)"/>'):format(tone[1], tone[2]), { border = { 12, 11, 12, 11 } })
end
return pictures
