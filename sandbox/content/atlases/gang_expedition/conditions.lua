-- The marks of an expedition task's conditions: a hero's colour, camp and level, each a badge with its value, and the
-- pictures of the teams: one to add heroes to, one out exploring, the month card's, the lock and the perfect seal.
local art = require "art"
local elements = require "elements"

local function badge(fill, label)
  return art.svg(96, 96, ('<circle cx="48" cy="48" r="42" fill="%s" stroke="#140f24" stroke-width="5"/>'):format(fill)
    .. ('<text x="48" y="62" font-family="DejaVu Sans" font-weight="bold" font-size="36" text-anchor="middle" fill="#fff6d0">%s</text>'):format(label))
end

local pictures = {}
for color = 1, 5 do pictures["jtts_color" .. color] = badge(elements.TONES[color][1], "") end
for camp = 1, 3 do pictures["jtts_camp" .. camp] = badge("#3f7be0", ({ "V", "T", "E" })[camp]) end
for level = 10, 60, 10 do pictures["jtts_lv" .. level] = badge("#6b4fa8", tostring(level)) end

local function plate(body)
  return art.svg(160, 160, '<rect x="4" y="4" width="152" height="152" rx="24" fill="#2a2d55" stroke="#140f24" stroke-width="5"/>' .. body)
end
pictures.pic_add = plate('<path d="M80 40V120M40 80H120" stroke="#7ddc6a" stroke-width="16" stroke-linecap="round"/>')
pictures.pic_expedition = art.svg(96, 48, '<rect x="2" y="2" width="92" height="44" rx="12" fill="#e88a1c" stroke="#140f24" stroke-width="4"/>'
  .. '<path d="M20 34L40 14L56 30L76 14" stroke="#fff6d0" stroke-width="6" fill="none"/>')
pictures.pic_yueka = art.svg(96, 48, '<rect x="2" y="2" width="92" height="44" rx="12" fill="#c07cff" stroke="#140f24" stroke-width="4"/>'
  .. '<text x="48" y="34" font-family="DejaVu Sans" font-weight="bold" font-size="24" text-anchor="middle" fill="#fff6d0">PLUS</text>')
pictures.pic_lock = art.svg(80, 96, '<rect x="8" y="40" width="64" height="50" rx="10" fill="#ffc65a" stroke="#140f24" stroke-width="5"/>'
  .. '<path d="M22 42V28a18 18 0 0 1 36 0V42" stroke="#ffc65a" stroke-width="10" fill="none"/>')
pictures.icon_prefect = badge("#ffc65a", "P")
return pictures
