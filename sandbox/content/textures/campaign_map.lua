-- The campaign map's sea, drawn small and stretched over the whole picture: waves, shoals and a compass.
local art = require "art"
local draw = require "figures.draw"

local waves = {}
for row = 0, 11 do
  for column = 0, 5 do
    local x, y = column * 110 + (row % 2) * 55 + 20, row * 78 + 30
    waves[#waves + 1] = draw.line(("M%d %dq12 -10 24 0t24 0"):format(x, y), 3, "#5a9ad0")
  end
end

return {
  tollgate_map_world = art.svg(640, 960, '<rect width="640" height="960" fill="#2a6aa8"/>'
    .. draw.spot(160, 260, 150, 110, "#3a80b8", 0.8) .. draw.spot(480, 520, 170, 130, "#3a80b8", 0.8)
    .. draw.spot(260, 780, 160, 100, "#3a80b8", 0.8) .. table.concat(waves)
    .. draw.oval(560, 880, 40, 40, "#e8d8a0", 3) .. draw.line("M560 846L560 914M526 880L594 880", 4, "#5a3a10")),
}
