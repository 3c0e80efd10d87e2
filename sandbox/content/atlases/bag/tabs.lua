-- The bag's sub-tabs: the five colours of pieces ("tap2_equip1" to 5) and the five kinds of items ("tap2_item1" to 5),
-- each with a lit look ("_on") while chosen.
local art = require "art"
local elements = require "elements"

local KINDS = { "#e2ac48", "#5fcf6a", "#55a8ff", "#c07cff", "#ff8a5a" }
local SIGNS = {
  '<path d="M40 20L48 36L64 38L52 50L56 66L40 58L24 66L28 50L16 38L32 36Z" fill="#fff6d0"/>',
  '<circle cx="40" cy="42" r="16" fill="#fff6d0"/><rect x="36" y="18" width="8" height="12" fill="#fff6d0"/>',
  '<rect x="22" y="26" width="36" height="32" rx="6" fill="#fff6d0"/><rect x="22" y="34" width="36" height="6" fill="#2a2d55"/>',
  '<path d="M24 58L40 18L56 58Z" fill="#fff6d0"/>',
  '<rect x="20" y="22" width="16" height="16" rx="3" fill="#fff6d0"/><rect x="44" y="22" width="16" height="16" rx="3" fill="#fff6d0"/>'
    .. '<rect x="20" y="46" width="16" height="16" rx="3" fill="#fff6d0"/><rect x="44" y="46" width="16" height="16" rx="3" fill="#fff6d0"/>',
}

local function tab(fill, stroke, sign)
  return art.svg(80, 80, ('<circle cx="40" cy="40" r="34" fill="%s" stroke="%s" stroke-width="5"/>'):format(fill, stroke) .. (sign or ""))
end

local pictures = {}
for index = 1, 5 do
  local light, dark = table.unpack(elements.TONES[index])
  pictures["tap2_equip" .. index] = tab(dark, "#2a2018")
  pictures["tap2_equip" .. index .. "_on"] = tab(light, "#fff2c0")
  pictures["tap2_item" .. index] = tab("#3a3556", "#2a2018", SIGNS[index])
  pictures["tap2_item" .. index .. "_on"] = tab(KINDS[index], "#fff2c0", SIGNS[index])
end
return pictures
