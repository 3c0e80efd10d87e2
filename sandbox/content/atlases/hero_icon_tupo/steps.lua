-- The breakthrough box by quality, and one mark for each step reached.
local art = require "art"

local TONES = { "#8a8fa6", "#5fcf6a", "#55a8ff", "#c07cff", "#ffc65a" }
local pictures = {}
for quality, tone in ipairs(TONES) do
  pictures["icon_tupo" .. quality] = art.svg(160, 40, ('<rect x="2" y="6" width="156" height="28" rx="14" fill="#1a1b3c" stroke="%s" stroke-width="3"/>'):format(tone))
  for step = 1, 7 do
    pictures[("icon_tupo%d_%d"):format(quality, step)] = art.svg(24, 24, ('<path d="M12 2L22 12L12 22L2 12Z" fill="%s" stroke="#140f24" stroke-width="2"/>'):format(tone))
  end
end
return pictures
