-- The story's log: a speaker's line on a warm band, the narration's on a pale one.
local art = require "art"

local function band(top, bottom)
  return art.svg(128, 64, ('<linearGradient id="b" x2="0" y2="1"><stop stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
    .. '<rect x="2" y="2" width="124" height="60" rx="12" fill="url(#b)" fill-opacity="0.9" stroke="#140f24" stroke-width="3"/>'):format(top, bottom),
    { border = { 22, 22, 22, 22 } })
end

return {
  bg_log1 = band("#7a4e2a", "#3a2410"),
  bg_log2 = band("#4a5068", "#23263a"),
}
