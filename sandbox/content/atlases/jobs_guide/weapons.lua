-- The careers' two weapons each, plain and chosen ("_on"): careers 0 to 4, weapon a and b.
local art = require "art"

local WEAPONS = { "🗡", "🏹", "🪄", "🔨", "🛡" }
local pictures = {}
for career = 0, 4 do
  for _, variant in ipairs { "a", "b" } do
    local glyph = art.glyph(WEAPONS[career + 1], 60, 60, variant == "a" and 84 or 72)
    pictures[("job_weapon%d%s"):format(career, variant)] = art.svg(120, 120,
      '<rect x="6" y="6" width="108" height="108" rx="18" fill="#2a2d55"/>' .. glyph)
    pictures[("job_weapon%d%s_on"):format(career, variant)] = art.svg(120, 120,
      '<rect x="6" y="6" width="108" height="108" rx="18" fill="#4a3c12" stroke="#ffd24a" stroke-width="6"/>' .. glyph)
  end
end
return pictures
