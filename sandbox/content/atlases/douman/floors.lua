-- The tower's floor plates: a battle floor in warm stone, a reward floor in moss.
local art = require "art"
local draw = require "figures.draw"

local function plate(top, bottom, rim)
  return art.svg(220, 140, draw.shade("plate", top, bottom)
    .. ('<path d="M20 128 L40 20 H180 L200 128 Z" fill="url(#plate)" stroke="%s" stroke-width="6"/>'):format(rim)
    .. '<rect x="60" y="36" width="100" height="10" rx="5" fill="#ffffff" fill-opacity="0.25"/>')
end

return {
  img_stage = plate("#b98a5a", "#5a3a22", "#ffd76e"),
  img_stage_gray = plate("#7fa06a", "#2e4a2a", "#c0fd96"),
}
