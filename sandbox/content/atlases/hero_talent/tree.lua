-- The star-sign tree: the signs, the points in their three states, and the lines between them.
local art = require "art"

local SIGN_COLORS = { "#2446a8", "#a83a24", "#2a8a4a", "#a88a24", "#6a2aa8", "#247f9a",
  "#9a2470", "#5a7a24", "#a85a24", "#24509a", "#7a2430", "#3a3a9a" }

local function star(points, r, inner)
  local d = {}
  for i = 0, points * 2 - 1 do
    local radius = i % 2 == 0 and r or inner
    local a = math.pi * i / points - math.pi / 2
    d[#d + 1] = ("%s%.1f %.1f"):format(i == 0 and "M" or "L", 48 + radius * math.cos(a), 48 + radius * math.sin(a))
  end
  return table.concat(d) .. "Z"
end

local pictures = {}
for sign, color in ipairs(SIGN_COLORS) do
  pictures["img_star" .. sign] = art.svg(96, 96, ('<circle cx="48" cy="48" r="44" fill="%s" stroke="#140f24" stroke-width="4"/>'
    .. '<path d="%s" fill="#fff0b0"/><circle cx="48" cy="48" r="6" fill="%s"/>'):format(color, star(4 + sign % 4, 36, 12), color))
end

-- A point: "_on" activated, no ending when it can be, "_gray" otherwise.
local STATES = { _on = { "#ffd34a", "#fff7c8" }, [""] = { "#5a8cff", "#d8e6ff" }, _gray = { "#55555f", "#8a8a94" } }
local SHAPES = {
  point_attack = '<path d="M48 14L58 40L84 48L58 56L48 82L38 56L12 48L38 40Z" fill="%s"/>',
  point_health = '<path d="M48 80L18 50Q8 36 20 26Q34 16 48 32Q62 16 76 26Q88 36 78 50Z" fill="%s"/>',
  point_defence = '<path d="M48 14L78 24L78 48Q78 70 48 82Q18 70 18 48L18 24Z" fill="%s"/>',
}
for shape, path in pairs(SHAPES) do
  for ending, tones in pairs(STATES) do
    pictures[shape .. ending] = art.svg(96, 96, ('<circle cx="48" cy="48" r="44" fill="#140f24" stroke="%s" stroke-width="6"/>'):format(tones[1])
      .. path:format(tones[2]))
  end
end

-- The lines, stretched between two points: dim, open to activate, and lit.
for state, color in pairs { [0] = "#4a4a56", [1] = "#6a9cff", [2] = "#ffd34a" } do
  pictures["pic_line_" .. state] = art.svg(32, 12, ('<rect x="0" y="2" width="32" height="8" rx="4" fill="%s"/>'):format(color),
    { border = { 6, 0, 6, 0 } })
end

return pictures
