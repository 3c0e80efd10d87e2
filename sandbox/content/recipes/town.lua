-- The home town, scene 550004: a small island town at dusk, with plots under clouds that open as stages are
-- cleared, and the buildings that the town places on its anchors ("building/building2.ab").
--
-- The camera looks along +z, down at 45 degrees, so a building's front faces -z. The ground lies at y 137.3.
local art = require "art"
local blocks = require "blocks"
local draw = require "figures.draw"
local patch, spot, line, shade, glow = draw.patch, draw.spot, draw.line, draw.shade, draw.glow

local RES_ID = "550004"
local GROUND = 137.3
-- The town hall's anchor stands this far above the ground and its model hangs down to it, so that the hall's title,
-- which floats 19 below the anchor, stands at the hall's foot rather than on the statue in front of it.
local HALL_LIFT = 15
local TOWN_LAYER = 20
-- The ground's rectangle.
local LEFT, RIGHT, NEAR, FAR = 150, 350, 320, 530

local random, times = draw.random_from(11), draw.times

local function box(x, y, width, height, fill, opacity, radius)
  return ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" opacity="%g"/>')
    :format(x, y, width, height, radius or 0, fill, opacity or 1)
end

local function rgb(hex, alpha)
  return { tonumber(hex:sub(2, 3), 16) / 255, tonumber(hex:sub(4, 5), 16) / 255, tonumber(hex:sub(6, 7), 16) / 255, alpha or 1 }
end

---------------------------------------------------------------------------------------------------------------------
-- The parts of every building: one texture of 4 x 4 regions, tinted by the vertices.

local CELL = 128
local function region(column, row)
  local inset = 3 / 512
  return { column / 4 + inset, 1 - (row + 1) / 4 + inset, (column + 1) / 4 - inset, 1 - row / 4 - inset }
end

local function cell(column, row, elements) return draw.at(column * CELL, row * CELL, 1, elements) end

local function windows(columns, rows, top, glass)
  return times(rows, function(r)
    return times(columns, function(c)
      local x, y = 12 + (c - 1) * (104 / columns) + 4, top + (r - 1) * 52
      local w = 104 / columns - 8
      return box(x - 2, y - 2, w + 4, 34, "#5a3f52") .. box(x, y, w, 30, glass or "#ffd27a") .. box(x, y, w, 8, "#fff0b8", 0.7)
        .. line(("M%g %g V%g"):format(x + w / 2, y, y + 30), 2, "#5a3f52")
    end)
  end)
end

local function parts()
  local plaster = box(0, 0, 128, 128, "#f1dcc8") .. box(0, 0, 128, 6, "#c79f92") .. box(0, 122, 128, 6, "#a98177")
  local stones = box(0, 0, 128, 128, "#c9bccb") .. times(8, function(r)
    return times(4, function(c) return box((c - 1) * 32 + (r % 2) * 16 - 14, (r - 1) * 16 + 1, 30, 14, "#e2d6de", 1, 3) end)
  end)
  local tiles = box(0, 0, 128, 128, "#e7e0e4") .. times(8, function(r)
    return line(("M0 %d H128"):format(r * 16), 3, "#b9aeb8") .. times(8, function(c)
      return line(("M%d %d v-14"):format((c - 1) * 16 + (r % 2) * 8, r * 16), 2, "#c9bfc8")
    end)
  end)
  local planks = box(0, 0, 128, 128, "#c08a62") .. times(8, function(r) return line(("M0 %d H128"):format(r * 16), 2, "#8a5a44") end)
    .. times(12, function() return spot(random(4, 124), random(4, 124), 3, 2, "#7a4a38") end)
  local metal = box(0, 0, 128, 128, "#f2c66a") .. box(0, 48, 128, 16, "#fff0b0", 0.7) .. box(0, 100, 128, 10, "#b88a3a")
  local stripes = times(8, function(c) return box((c - 1) * 16, 0, 16, 128, c % 2 == 0 and "#f4e6ea" or "#e05a6a") end)
  local slate = box(0, 0, 128, 128, "#8c87a8") .. times(8, function(r)
    return line(("M0 %d H128"):format(r * 16), 3, "#6a6488") .. times(6, function(c)
      return line(("M%d %d v-14"):format((c - 1) * 22 + (r % 2) * 11, r * 16), 2, "#6a6488")
    end)
  end)
  local door = plaster .. windows(2, 1, 14) .. box(40, 62, 48, 66, "#5a3f52", 1, 20) .. box(44, 66, 40, 62, "#9a5a4a", 1, 18)
    .. spot(76, 98, 3, 3, "#f2c66a")
  local fence = box(0, 0, 128, 128, "#6f9a6a") .. box(0, 40, 128, 10, "#d2a77e") .. box(0, 80, 128, 10, "#d2a77e")
    .. times(5, function(c) return box((c - 1) * 30 + 2, 20, 10, 100, "#e0b890") end)
  local scaffold = box(0, 0, 128, 128, "#d9b08a") .. line("M0 0 L128 128 M128 0 L0 128", 8, "#9a6a4a")
    .. box(0, 0, 128, 10, "#9a6a4a") .. box(0, 118, 128, 10, "#9a6a4a")
  local soil = box(0, 0, 128, 128, "#9a7062") .. times(30, function() return spot(random(0, 128), random(0, 128), random(3, 8), random(2, 5), "#7d5850") end)
  local grass = box(0, 0, 128, 128, "#6f9e72") .. times(40, function() return spot(random(0, 128), random(0, 128), random(2, 6), random(2, 4), "#8ab884") end)
  local glass = box(0, 0, 128, 128, "#ffd27a") .. glow(64, 64, 60, "#fff4c8", 0.9)
  local water = box(0, 0, 128, 128, "#5fa8c8") .. times(10, function() return line(("M%g %g q8 -5 16 0"):format(random(0, 110), random(5, 125)), 2, "#c8ecf4") end)
  local sail = box(0, 0, 128, 128, "#f6eee6") .. line("M0 40 H128 M0 88 H128", 3, "#d8cabe")
  local paving = box(0, 0, 128, 128, "#d4c4c2") .. times(4, function(r)
    return times(4, function(c) return box((c - 1) * 32 + 2, (r - 1) * 32 + 2, 28, 28, "#e6dad6", 1, 4) end)
  end)
  local wall_windows = plaster .. windows(2, 2, 14) .. box(0, 60, 128, 5, "#c79f92")
  return art.svg(512, 512, cell(0, 0, wall_windows) .. cell(1, 0, stones) .. cell(2, 0, tiles) .. cell(3, 0, door)
    .. cell(0, 1, planks) .. cell(1, 1, metal) .. cell(2, 1, stripes) .. cell(3, 1, slate)
    .. cell(0, 2, fence) .. cell(1, 2, scaffold) .. cell(2, 2, soil) .. cell(3, 2, grass)
    .. cell(0, 3, glass) .. cell(1, 3, water) .. cell(2, 3, sail) .. cell(3, 3, paving))
end

local R = {
  wall = region(0, 0), stone = region(1, 0), tiles = region(2, 0), door = region(3, 0),
  wood = region(0, 1), metal = region(1, 1), stripes = region(2, 1), slate = region(3, 1),
  fence = region(0, 2), scaffold = region(1, 2), soil = region(2, 2), grass = region(3, 2),
  glass = region(0, 3), water = region(1, 3), sail = region(2, 3), paving = region(3, 3),
}
local HOUSE = { side = R.wall, front = R.door, top = R.tiles }
local STONE = { side = R.stone, top = R.paving }
local WOOD = { side = R.wood, top = R.wood }

-- Roof colours of the dusk.
local CORAL, PLUM, TEAL, SAND, WHITE, IVORY = rgb("#e2786e"), rgb("#9a72c8"), rgb("#5fb0a8"), rgb("#f0d0a8"), rgb("#ffffff"), rgb("#fff2e6")

---------------------------------------------------------------------------------------------------------------------
-- The buildings. Each is made on the ground at its origin; `level` grows it.

local function town_hall(m, level)
  local wing = 6 + level
  m:box(0, 0, 0, 14, 3, 12, STONE, WHITE)
  m:box(0, 3, 0, 12, 8 + level, 10, HOUSE, IVORY)
  m:hip(0, 11 + level, 0, 13.5, 5, 11.5, R.tiles, CORAL, 5)
  for _, side in ipairs { -1, 1 } do
    m:box(side * 9.5, 0, 1, wing, 7 + level / 2, 8, { side = R.wall, top = R.tiles }, IVORY)
    m:gable(side * 9.5, 7 + level / 2, 1, wing + 0.6, 3.5, 8.6, R.tiles, PLUM, true, R.wall, IVORY)
  end
  m:tower(0, 16 + level, 0, 2.2, 4, R.wall, IVORY, 8)
  m:tower(0, 20 + level, 0, 2.8, 5, R.slate, PLUM, 8, 0)
  m:card(0, 21 + level, -2.9, 3, 2, R.metal, WHITE)
end

local function mailbox(m, level)
  m:box(0, 0, 0, 8, 1, 7, STONE, WHITE)
  m:box(0, 1, 0, 6, 5, 5, HOUSE, rgb("#ffe2cc"))
  m:gable(0, 6, 0, 7, 3, 6, R.tiles, CORAL)
  m:box(4.8, 0, -2.5, 1.6, 4.5, 1.6, { side = R.metal }, rgb("#e86a5a"))
  m:box(4.8, 4.5, -2.5, 2.4, 1.2, 2.4, { side = R.metal }, rgb("#c84a4a"))
end

local function storehouse(m, level)
  m:box(0, 0, 0, 12, 1, 9, STONE, WHITE)
  m:box(0, 1, 0, 11, 6 + level, 8, { side = R.wood, front = R.door, top = R.wood }, rgb("#ffe8d8"))
  m:gable(0, 7 + level, 0, 12, 4, 9, R.slate, TEAL, false, R.wood, rgb("#ffe8d8"))
  m:box(-4, 1, -5.5, 2.5, 2.5, 2.5, WOOD, WHITE)
  m:box(-1.2, 1, -5.8, 2, 2, 2, WOOD, SAND)
end

local function altar(m, level)
  m:tower(0, 0, 0, 8, 1.5, R.stone, WHITE, 12, 7.5, R.paving)
  m:tower(0, 1.5, 0, 5, 1, R.stone, rgb("#e6dcff"), 12, 5, R.glass)
  for i = 0, 5 do
    local angle = i * math.pi / 3
    local x, z = 6 * math.sin(angle), 6 * math.cos(angle)
    m:box(x, 1.5, z, 1.2, 6 + level, 1.2, STONE, rgb("#ece4ff"))
    m:box(x, 7.5 + level, z, 1.8, 0.8, 1.8, { side = R.glass }, WHITE)
  end
  m:tower(0, 2.5, 0, 1.6, 5, R.glass, rgb("#d8c4ff"), 6, 0)
end

local function airship(m, level)
  -- The anchor floats; the model hangs its gondola from the balloon.
  m:tower(0, 5, 0, 4.5, 4, R.stripes, WHITE, 10, 5.2)
  m:tower(0, 9, 0, 5.2, 3.5, R.stripes, WHITE, 10, 3.6)
  m:tower(0, 12.5, 0, 3.6, 1.5, R.stripes, WHITE, 10, 0)
  m:tower(0, 3.5, 0, 4.5, 1.5, R.stripes, WHITE, 10, 4.5, R.stripes)
  m:box(0, 0, 0, 7, 2.2, 3.4, WOOD, SAND)
  m:box(0, 2.2, 0, 7.6, 0.5, 4, WOOD, rgb("#d09070"))
  m:card(-4.6, 0.6, 0, 1.6, 2.6, R.sail, rgb("#ffd8c0"))
end

local function statue(m, level)
  m:tower(0, 0, 0, 5, 1.2, R.stone, WHITE, 12, 5, R.water)
  m:box(0, 1.2, 0, 2.6, 3, 2.6, STONE, WHITE)
  m:box(0, 4.2, 0, 1.6, 3 + level / 2, 1.2, { side = R.metal }, rgb("#e8c890"))
  m:box(0, 7.2 + level / 2, 0, 1.1, 1.2, 1.1, { side = R.metal }, rgb("#f0d8a0"))
  m:box(1.4, 5.5, -0.2, 0.4, 4.5, 0.4, { side = R.metal }, WHITE)
end

local function watch_tower(m, level)
  m:box(0, 0, 0, 8, 1, 8, STONE, WHITE)
  m:tower(0, 1, 0, 3.6, 12 + 2 * level, R.stone, rgb("#f0e6ee"), 8, 3)
  m:box(0, 13 + 2 * level, 0, 7.5, 1, 7.5, STONE, WHITE)
  m:box(0, 14 + 2 * level, 0, 6, 3, 6, { side = R.glass, top = false }, WHITE)
  m:hip(0, 17 + 2 * level, 0, 7.5, 4, 7.5, R.slate, PLUM)
end

local function harbour(m, level)
  m:box(0, -0.6, -2, 20, 1.2, 8, WOOD, rgb("#d8a07a"))
  m:box(-5, 0.6, -2, 8, 5 + level, 6, HOUSE, rgb("#f8e0d0"))
  m:gable(-5, 5.6 + level, -2, 9, 3, 7, R.tiles, TEAL)
  m:box(5, 0.6, -1, 5, 2, 5, WOOD, SAND)
  for _, x in ipairs { -8, -3, 2, 7 } do m:box(x, -2, 2.5, 0.8, 3, 0.8, WOOD, rgb("#a07060")) end
  m:box(0, -0.6, 5.5, 4, 1, 10, WOOD, rgb("#d8a07a"))
  -- A boat at the pier.
  m:box(5, -0.8, 7, 3, 1.4, 7, WOOD, rgb("#f08a6a"))
  m:box(5, 0.6, 7, 0.4, 6, 0.4, WOOD, WHITE)
  m:card(5, 2.4, 7.4, 3, 3.6, R.sail, WHITE)
end

local function market(m, level)
  m:box(0, 0, 0, 13, 0.8, 11, STONE, WHITE)
  m:box(0, 0.8, 1.5, 11, 4 + level, 6, HOUSE, rgb("#fff0d8"))
  m:gable(0, 4.8 + level, 1.5, 12, 3, 7, R.tiles, CORAL)
  for _, x in ipairs { -3.5, 3.5 } do
    m:box(x, 0.8, -3.5, 4, 2.6, 2.5, WOOD, SAND)
    m:gable(x, 3.4, -3.5, 4.6, 1.4, 3, R.stripes, WHITE)
  end
end

local function vault(m, level)
  m:box(0, 0, 0, 11, 1, 10, STONE, WHITE)
  m:box(0, 1, 0, 9, 5 + level, 8, { side = R.stone, front = R.door, top = R.paving }, rgb("#f4e8d0"))
  m:hip(0, 6 + level, 0, 10, 4, 9, R.metal, WHITE, 3)
end

local function mine(m, level)
  m:box(0, 0, 0, 14, 1, 11, { side = R.soil, top = R.soil }, WHITE)
  m:hip(-1, 1, 2, 10, 5 + level, 7, R.stone, rgb("#b8a8c0"), 2)
  m:box(-1, 1, -1.6, 3, 3, 0.3, { side = R.wood }, rgb("#5a3f52"))
  m:box(4.5, 1, -2, 3, 1.5, 4, WOOD, SAND)
  m:box(4.5, 2.5, -2, 2.6, 0.8, 3.6, { side = R.stone }, rgb("#8ab4d8"))
  m:box(-1, 4 + level, 2, 1, 4, 1, WOOD, WHITE)
end

local function ore_shed(m, level)
  m:box(0, 0, 0, 11, 1, 9, STONE, WHITE)
  m:box(0, 1, 0, 10, 4 + level, 7, { side = R.wood, front = R.door, top = R.wood }, rgb("#e8e0f0"))
  m:gable(0, 5 + level, 0, 11, 3, 8, R.slate, rgb("#7a9ad8"), false, R.wood, rgb("#e8e0f0"))
end

-- The alchemy house: a workshop with a tall chimney, and a vat that glows beside its door.
local function alchemy_house(m, level)
  m:box(0, 0, 0, 14, 1, 11, STONE, WHITE)
  m:box(-1.5, 1, 1, 9, 5 + level, 8, HOUSE, rgb("#f6ecff"))
  m:gable(-1.5, 6 + level, 1, 10, 3.5, 9, R.slate, PLUM)
  m:box(-4.5, 6 + level, 3, 1.8, 6 + level, 1.8, STONE, rgb("#e0d4e0"))
  m:box(-4.5, 12 + 2 * level, 3, 2.4, 0.7, 2.4, STONE, WHITE)
  m:tower(4.6, 1, -2.5, 2.4, 2.6, R.metal, rgb("#c89060"), 10, 2.0)
  m:tower(4.6, 3.6, -2.5, 2.0, 0.3, R.glass, rgb("#8cffa8"), 10, 2.0, R.glass)
  m:tower(4.6, 3.9, -2.5, 1.2, 1.4, R.glass, rgb("#c8ffd8"), 8, 0)
end

-- The college: a hall behind a row of pillars under a wide gable.
local function college(m, level)
  m:box(0, 0, 0, 15, 1.2, 12, STONE, WHITE)
  m:box(0, 1.2, 1.5, 12, 6 + level, 8, HOUSE, rgb("#fff4ea"))
  for i = 0, 4 do m:tower(-5 + i * 2.5, 1.2, -3.8, 0.6, 6 + level, R.stone, WHITE, 8) end
  m:box(0, 7.2 + level, -1, 13, 1, 13, STONE, WHITE)
  m:gable(0, 8.2 + level, -1, 13.5, 3.5, 13, R.tiles, TEAL)
end

-- The university: a round hall under a dome, with a lantern on top.
local function university(m, level)
  m:box(0, 0, 0, 14, 1, 12, STONE, WHITE)
  m:tower(0, 1, 0, 6, 6 + level, R.wall, rgb("#fff0e6"), 12)
  m:box(0, 1, -5.4, 4, 5, 2, { side = R.door, top = R.paving }, rgb("#fff0e6"))
  m:tower(0, 7 + level, 0, 6.4, 0.8, R.stone, WHITE, 12)
  m:tower(0, 7.8 + level, 0, 6, 2, R.metal, CORAL, 12, 5)
  m:tower(0, 9.8 + level, 0, 5, 1.8, R.metal, CORAL, 12, 3.4)
  m:tower(0, 11.6 + level, 0, 3.4, 1.2, R.metal, CORAL, 12, 1.4)
  m:tower(0, 12.8 + level, 0, 1, 1.6, R.glass, rgb("#ffe8a0"), 8, 1, R.glass)
  m:tower(0, 14.4 + level, 0, 1.2, 1.4, R.slate, CORAL, 8, 0)
end

-- A kind's make, scale and top level, and how far the model hangs below its anchor.
local KINDS = {
  [1] = { town_hall, 0.9, 6, HALL_LIFT }, [2] = { mailbox, 1.4, 1 }, [3] = { storehouse, 1.4, 1 }, [4] = { altar, 1.4, 1 },
  [6] = { airship, 1.4, 1 }, [7] = { statue, 1.4, 3 }, [8] = { watch_tower, 1.4, 3 }, [9] = { harbour, 1.4, 3 },
  [21] = { market, 1.4, 5 }, [22] = { vault, 1.4, 5 }, [23] = { mine, 1.4, 5 }, [24] = { ore_shed, 1.4, 5 },
  [25] = { alchemy_house, 1.3, 4 }, [26] = { college, 1.3, 3 }, [27] = { university, 1.3, 3 },
}

-- The plot before and while a building rises: fenced soil, and scaffolding on it.
local function plot(m)
  m:box(0, 0, 0, 12, 0.4, 12, { side = R.soil, top = R.soil }, WHITE)
  for _, side in ipairs { -1, 1 } do
    m:box(side * 6, 0, 0, 0.4, 1.6, 12, { side = R.fence }, WHITE)
    m:box(0, 0, side * 6, 12, 1.6, 0.4, { side = R.fence }, WHITE)
  end
  for _, x in ipairs { -3, 3 } do
    for _, z in ipairs { -3, 3 } do m:box(x, 0.4, z, 0.5, 7, 0.5, WOOD, WHITE) end
  end
  m:box(0, 3.6, -3, 6.5, 0.4, 0.8, WOOD, SAND)
  m:box(0, 7.2, -3, 6.5, 0.4, 0.8, WOOD, SAND)
  m:card(0, 0.4, -3.2, 6, 3, R.scaffold, WHITE)
end

-- The lighthouse on the cape, which stands apart from the positions.
local function lighthouse(m)
  m:tower(0, 0, 0, 5, 2, R.stone, WHITE, 10, 4.5, R.paving)
  m:tower(0, 2, 0, 3, 16, R.stripes, WHITE, 10, 2.2)
  m:tower(0, 18, 0, 3, 1, R.stone, WHITE, 10, 3, R.paving)
  m:tower(0, 19, 0, 2, 3, R.glass, WHITE, 8)
  m:tower(0, 22, 0, 2.6, 3, R.slate, PLUM, 8, 0)
end

local building_assets = { art.texture("town_parts", parts()) }

local template_names = {}
local function template(name, make, scale, drop)
  template_names[#template_names + 1] = tonumber(name)
  local m = blocks.model(scale, drop)
  make(m)
  local components = {
    { component = "MeshRenderer", materials = { { shader_name = "Scene/Solid", main_texture = "town_parts" } }, mesh = m:mesh() },
    m:collider(),
  }
  building_assets[#building_assets + 1] = { "Template", name, { layer = TOWN_LAYER, components = components } }
end

-- A template by kind and level; a level without its own falls back to the kind's "…7".
for kind, entry in pairs(KINDS) do
  local make, scale, top, drop = entry[1], entry[2], entry[3], entry[4]
  for level = 1, math.min(top, 3) do
    template(tostring(610000 + kind * 10 + level), function(m) make(m, level) end, scale, drop)
  end
  template(tostring(610000 + kind * 10 + 7), function(m) make(m, math.min(top, 4)) end, scale, drop)
end
template("602099", plot, 1.3)
template("617001", lighthouse, 1.2)
-- The buildings' light: one texel for each angle that a building can face, warm where the low sun falls on its front
-- and cooler as it turns away. Every model of an angle reads its texel alone.
local ANGLES = {
  { "LightMap_Angle0", "#fff2dc" }, { "LightMap_Angle15", "#fbeedf" }, { "LightMap_Angle30", "#f6eae2" },
  { "LightMap_Angle60", "#eee4e6" }, { "LightMap_Angle90", "#e6deea" }, { "LightMap_Angle_15", "#fbeedf" },
  { "LightMap_Angle_30", "#f6eae2" }, { "LightMap_Angle_60", "#eee4e6" }, { "LightMap_Angle_90", "#e6deea" },
}
local light_texels, light_info = {}, { component = "ItemLightMapInfo", LightMaps = { "town_light" } }
for n, angle in ipairs(ANGLES) do
  local x, y = (n - 1) % 3, (n - 1) // 3
  light_texels[#light_texels + 1] = box(x, y, 1, 1, angle[2])
  local entries = {}
  for _, res_id in ipairs(template_names) do
    entries[#entries + 1] = { res_id = res_id, lightmapIndex = 0, lightmapScaleOffset = { 0, 0, (x + 0.5) / 3, 1 - (y + 0.5) / 3 } }
  end
  light_info[angle[1]] = entries
end
building_assets[#building_assets + 1] = art.texture("town_light", art.svg(3, 3, table.concat(light_texels)))
building_assets[#building_assets + 1] = { "Template", "LightMap", { components = { light_info } } }

---------------------------------------------------------------------------------------------------------------------
-- The scene.

local scene_assets = {}
local function texture(name, picture, repeats)
  local entry = art.texture(RES_ID .. "_" .. name, picture)
  entry[3].wrap = repeats and "Repeat" or nil
  scene_assets[#scene_assets + 1] = entry
  return entry[2]
end

-- The shore, counter-clockwise seen from above, around a point inside.
local COAST = {
  { 160, 330 }, { 200, 322 }, { 260, 321 }, { 320, 322 }, { 345, 330 }, { 350, 360 }, { 350, 420 }, { 350, 470 },
  { 349, 510 }, { 340, 526 }, { 300, 530 }, { 250, 529 }, { 200, 526 }, { 165, 518 }, { 152, 490 }, { 150, 440 },
  { 151, 380 }, { 153, 345 },
}
local COAST_MIDDLE = { 250, 425 }

-- The island seen from above, its far edge at the top: 1 pixel is a quarter of a unit.
local PX = 4
local function island()
  local function at(x, z) return (x - LEFT) * PX, (FAR - z) * PX end
  local width, height = (RIGHT - LEFT) * PX, (FAR - NEAR) * PX
  local points = {}
  for i, xz in ipairs(COAST) do points[i] = ("%g %g"):format(at(xz[1], xz[2])) end
  local coast = "M" .. table.concat(points, " L") .. "Z"
  local sand = patch(coast, "#f0c8a0")
  local inner = '<path d="' .. coast .. '" fill="#6f9e72" transform="translate(400 420) scale(.93) translate(-400 -420)"/>'
  local tufts = times(160, function()
    local x, y = random(80, 760), random(90, 780)
    return spot(x, y, random(6, 18), random(4, 12), random(0, 1) < 0.5 and "#84b284" or "#5e8c68", 0.6)
  end)
  local function road(points)
    local path = "M" .. table.concat(points, " L")
    return line(path, 16, "#b8968a") .. line(path, 11, "#e2ccb8")
  end
  local function p(x, z) local a, b = at(x, z); return ("%g %g"):format(a, b) end
  local roads = road { p(300, 330), p(296, 372), p(300, 440) } .. road { p(289, 390), p(310, 386) }
    .. road { p(296, 410), p(262, 452), p(232, 480) } .. road { p(296, 372), p(252, 362), p(215, 405), p(205, 455) }
    .. road { p(310, 386), p(340, 500) }
  local sx, sy = at(294.8, 428.06)
  local pond = spot(sx, sy, 34, 26, "#d4c4c2") .. spot(sx, sy, 28, 20, "#5fa8c8") .. spot(sx - 6, sy - 4, 12, 6, "#c8ecf4", 0.6)
  local picture = art.svg(width, height, box(0, 0, width, height, "#3f4f96") .. sand .. inner .. tufts .. roads .. pond
    .. '<radialGradient id="dusk_light" cx=".7" cy=".2" r=".9"><stop stop-color="#ffc89a" stop-opacity=".35"/>'
    .. '<stop offset="1" stop-color="#2c2060" stop-opacity=".35"/></radialGradient>'
    .. patch(coast, "url(#dusk_light)"))
  return picture
end

local function sea()
  local waves = times(40, function()
    local x, y = random(0, 256), random(0, 256)
    return line(("M%g %g q10 -6 20 0 q10 6 20 0"):format(x, y), 3, "#8a9ad8")
  end)
  return art.svg(256, 256, box(0, 0, 256, 256, "#3f4f96") .. waves .. times(8, function()
    return spot(random(0, 256), random(0, 256), random(20, 40), 3, "#ffb89a", 0.35)
  end))
end

local function cloud_picture()
  local puffs = times(14, function()
    local x, y = random(50, 206), random(70, 190)
    return glow(x, y, random(40, 70), "#fff6f4", 0.95)
  end)
  return art.svg(256, 256, puffs .. glow(128, 128, 110, "#f4e0ec", 0.8))
end

local function tree_picture()
  return art.svg(128, 128, box(58, 80, 12, 48, "#8a5a44") .. spot(64, 54, 40, 44, "#3f7a5e") .. spot(54, 44, 22, 20, "#5e9e78")
    .. spot(76, 64, 16, 14, "#2f6a52"))
end

local function mesh_object(name, model, material, extra)
  local object = { name = name, layer = TOWN_LAYER, components = { {
    component = "MeshRenderer", materials = { material }, mesh = model:mesh(),
  } } }
  for key, value in pairs(extra or {}) do object[key] = value end
  return object
end

local children = {}

-- Sea, island and trees.
do
  local m = blocks.model()
  local s = 60 -- Units of one tile of the sea.
  local x0, x1, z0, z1 = -200, 800, 150, 1100
  m:face({ { x0, GROUND - 0.6, z0 }, { x0, GROUND - 0.6, z1 }, { x1, GROUND - 0.6, z1 }, { x1, GROUND - 0.6, z0 } },
    { { 0, 0 }, { 0, (z1 - z0) / s }, { (x1 - x0) / s, (z1 - z0) / s }, { (x1 - x0) / s, 0 } }, WHITE, { 0, 0, 0 })
  children[#children + 1] = mesh_object("sea", m, { shader_name = "Scene/Solid", main_texture = texture("sea", sea(), true) })

  local g = blocks.model()
  local function uv(xz) return { (xz[1] - LEFT) / (RIGHT - LEFT), (xz[2] - NEAR) / (FAR - NEAR) } end
  for i, xz in ipairs(COAST) do
    local next = COAST[i % #COAST + 1]
    g:face({ { COAST_MIDDLE[1], GROUND, COAST_MIDDLE[2] }, { xz[1], GROUND, xz[2] }, { next[1], GROUND, next[2] } },
      { uv(COAST_MIDDLE), uv(xz), uv(next) }, WHITE, { COAST_MIDDLE[1], GROUND - 1, COAST_MIDDLE[2] })
  end
  children[#children + 1] = mesh_object("ground", g, { shader_name = "Scene/Solid", main_texture = texture("ground", island()) })

  local t = blocks.model()
  local spots = {
    { 160, 372 }, { 158, 392 }, { 190, 330 }, { 210, 338 }, { 245, 510 }, { 265, 505 }, { 285, 512 }, { 318, 470 },
    { 330, 455 }, { 280, 470 }, { 250, 402 }, { 335, 365 }, { 180, 405 }, { 225, 445 }, { 310, 345 }, { 262, 338 },
  }
  for _, xz in ipairs(spots) do
    for k = 1, 2 do
      local size = random(5, 8)
      local x, z = xz[1] + random(-3, 3) + k * 3, xz[2] + random(-3, 3) - k * 2
      t:card(x, GROUND, z, size, size * 1.2, { 0.01, 0.01, 0.99, 0.99 }, WHITE)
    end
  end
  children[#children + 1] = mesh_object("trees", t, {
    shader_name = "Scene/Solid", main_texture = texture("tree", tree_picture()), keywords = { "_TRANSPARENT" },
  })
end

-- The anchors of the positions, on the ground facing the camera (the town hall's above it). The mailbox and the storehouse flank the main road
-- near the middle, clear of the main screen's bars at the sides. The town is seen first from the default spot, or from
-- the watch tower when the base was attacked: the buildings about each stand where their labels keep between the bars
-- on every screen's shape, and the others lie beyond the screen's sides or beyond the depth at which labels show. So
-- the watch tower stands at the left, under the first lot's cloud, the summoning altar far right behind the town hall,
-- and the plots that the market and the sheds take at the front left.
local ANCHORS = {
  b_1 = { 305, 455, HALL_LIFT }, b_2 = { 289, 388 }, b_3 = { 309, 384 }, b_5 = { 335, 468 }, b_7 = { 294.8, 428.06 },
  b_8 = { 200, 484 }, b_9 = { 338, 512 }, b_10 = { 165, 415 }, b_17 = { 344, 334 },
  w_0 = { 222, 350 }, w_1 = { 206, 334 }, w_2 = { 228, 376 }, w_3 = { 212, 404 }, w_4 = { 196, 388 }, w_5 = { 205, 452 },
  w_6 = { 190, 360 }, w_7 = { 176, 478 }, w_8 = { 198, 504 }, w_9 = { 172, 345 }, w_10 = { 172, 440 },
  w_11 = { 302, 352 },
}
local names = {}
for name in pairs(ANCHORS) do names[#names + 1] = name end
table.sort(names)
for _, name in ipairs(names) do
  local xz = ANCHORS[name]
  children[#children + 1] = { name = name, layer = TOWN_LAYER, position = { xz[1], GROUND + (xz[3] or 0), xz[2] },
    components = { { component = "BuildingPostionInfo" } } }
end
-- The airship floats over the town and sways.
children[#children + 1] = {
  name = "b_6", layer = TOWN_LAYER, position = { 330, GROUND + 24, 420 },
  components = { { component = "BuildingPostionInfo" }, { component = "ClipPlayer", clips = { "b6_feiting01" } } },
}
scene_assets[#scene_assets + 1] = { "AnimationClip", "b6_feiting01", { wrap = "Loop", tracks = {
  { path = "", property = "position", ease = "smooth", keys = {
    { 0, { 330, GROUND + 24, 420 } }, { 2.5, { 327, GROUND + 26, 422 } }, { 5, { 330, GROUND + 24, 420 } } } },
} } }

-- The clouds over the locked lots, numbered as the lots take them.
local cloud_texture = texture("cloud", cloud_picture())
local CLOUDS = { { 187, 491, 26 }, { 168, 428, 24 }, { 172, 345, 18 } }
local lots = {}
for n, c in ipairs(CLOUDS) do
  local m = blocks.model()
  for k = 1, 7 do
    local size = c[3] * random(0.6, 1)
    local x, z = random(-0.4, 0.4) * c[3], random(-0.4, 0.4) * c[3]
    m:card(x, random(2, 8), z, size * 1.4, size, { 0, 0, 1, 1 }, WHITE)
    -- A flat one over the ground, so that the cloud covers the lot seen from above.
    m:face({ { x - size / 2, 5 + k * 0.4, z - size / 2 }, { x - size / 2, 5 + k * 0.4, z + size / 2 },
      { x + size / 2, 5 + k * 0.4, z + size / 2 }, { x + size / 2, 5 + k * 0.4, z - size / 2 } },
      { { 0, 0 }, { 0, 1 }, { 1, 1 }, { 1, 0 } }, WHITE, { x, 0, z })
  end
  local cloud = mesh_object("cloud", m, {
    shader_name = "Scene/Solid", main_texture = cloud_texture, keywords = { "_TRANSPARENT" }, custom_queue = 3000,
    floats = { _ZWrite = 0 },
  })
  cloud.components[2] = { component = "EmptyCloudEffect" }
  lots[n] = { name = "empty" .. n, layer = TOWN_LAYER, position = { c[1], GROUND, c[2] }, children = { cloud } }
end
children[#children + 1] = { name = "empty_root", layer = TOWN_LAYER, children = lots }

-- Where the camera may look: the corner of small x and large z, and the other corner as more lots open. From the first
-- corner on, the camera goes far enough right that the harbour's title comes out from under the bars at the right of a
-- narrow screen.
local function spot_at(name, x, z) children[#children + 1] = { name = name, position = { x, GROUND, z } } end
spot_at("left_top", 182, 492)
spot_at("EndSpot02", 332, 385)
spot_at("EndSpot03", 338, 364)
spot_at("EndSpot04", 344, 342)
spot_at("DefaultSpot", 298.01, 401.68)
spot_at("camera_target", 298.01, 401.68)
children[#children + 1] = { name = "McityShaow", components = { { component = "ProjectedShadow" } } }

-- The rig is placed where the town's camera puts it: 190 units back from the focus point, 45 degrees down.
local focus = { 298.01, GROUND + 1.5, 401.68 }
local back = 190 * math.sqrt(0.5)
children[#children + 1] = {
  name = "camera_rig", position = { focus[1], focus[2] + back, focus[3] - back }, rotation = { 45, 0, 0 },
  components = { { component = "LockViewCameraController", target = "town/camera_target", left_top = "town/left_top",
    right_end = "town/EndSpot04", angle_y = 0 } },
  children = { {
    name = "main_camera", tag = "MainCamera",
    components = { { component = "Camera", field_of_view = 50, near_clip = 10, far_clip = 1500, background_color = "#2c2466" } },
  } },
}

table.insert(scene_assets, 1, { "SceneAsset", RES_ID, { roots = { {
  name = "town",
  components = { { component = "SceneInfo", ambientLight = "#928aa4" } },
  children = children,
} } } })
packer.bundle("shared", ("scenes/%s.ab"):format(RES_ID), scene_assets)
packer.bundle("shared", "building/building3.ab", {})
packer.bundle("shared", "building/building2.ab", building_assets)
