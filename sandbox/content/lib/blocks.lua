-- Solid models of boxes, roofs and prisms, as one mesh that maps the regions of one texture.
--
-- Coordinates are the world's: y up, and a model's front looks along -z. A face is kept when it is seen from
-- outside, whichever way round its corners were given, so that a part needs no care for its winding.
local blocks = {}

local Model = {}
Model.__index = Model

-- `scale` sizes every part about the origin; `drop` then lowers the whole model by that many world units, for a model
-- that hangs below an anchor standing above the ground.
function blocks.model(scale, drop)
  return setmetatable({ positions = {}, uvs = {}, colors = {}, indices = {}, low = { math.huge, math.huge, math.huge },
    high = { -math.huge, -math.huge, -math.huge }, scale = scale or 1, drop = drop or 0 }, Model)
end

local function sub(a, b) return { a[1] - b[1], a[2] - b[2], a[3] - b[3] } end
local function cross(a, b) return { a[2] * b[3] - a[3] * b[2], a[3] * b[1] - a[1] * b[3], a[1] * b[2] - a[2] * b[1] } end
local function dot(a, b) return a[1] * b[1] + a[2] * b[2] + a[3] * b[3] end

-- A region of the texture: { u0, v0, u1, v1 }.
function Model:vertex(position, uv, color)
  local n = #self.positions
  position = { position[1] * self.scale, position[2] * self.scale - self.drop, position[3] * self.scale }
  self.positions[n + 1] = position
  self.uvs[n + 1] = uv
  self.colors[n + 1] = color
  for axis = 1, 3 do
    self.low[axis] = math.min(self.low[axis], position[axis])
    self.high[axis] = math.max(self.high[axis], position[axis])
  end
  return n
end

-- A flat polygon of 3 or 4 corners, facing away from `inside`, with the texture's corners in the same order.
function Model:face(corners, uvs, color, inside)
  local normal = cross(sub(corners[2], corners[1]), sub(corners[3], corners[1]))
  local middle = { 0, 0, 0 }
  for _, corner in ipairs(corners) do
    for axis = 1, 3 do middle[axis] = middle[axis] + corner[axis] / #corners end
  end
  local first = #self.positions
  for i, corner in ipairs(corners) do self:vertex(corner, uvs[i], color) end
  local order = #corners == 4 and { 0, 1, 2, 0, 2, 3 } or { 0, 1, 2 }
  if dot(normal, sub(middle, inside)) < 0 then order = #corners == 4 and { 0, 2, 1, 0, 3, 2 } or { 0, 2, 1 } end
  for _, i in ipairs(order) do self.indices[#self.indices + 1] = first + i end
end

local function corners_of(region)
  local u0, v0, u1, v1 = region[1], region[2], region[3], region[4]
  return { { u0, v0 }, { u0, v1 }, { u1, v1 }, { u1, v0 } }
end

-- A box standing on (x, y, z), its middle in x and z. `look` names the regions: side, front (the -z face), top.
function Model:box(x, y, z, width, height, depth, look, color)
  local x0, x1, y1, z0, z1 = x - width / 2, x + width / 2, y + height, z - depth / 2, z + depth / 2
  local inside = { x, y + height / 2, z }
  local side, front = corners_of(look.side), corners_of(look.front or look.side)
  self:face({ { x0, y, z0 }, { x0, y1, z0 }, { x1, y1, z0 }, { x1, y, z0 } }, front, color, inside)
  self:face({ { x1, y, z1 }, { x1, y1, z1 }, { x0, y1, z1 }, { x0, y, z1 } }, side, color, inside)
  self:face({ { x0, y, z1 }, { x0, y1, z1 }, { x0, y1, z0 }, { x0, y, z0 } }, side, color, inside)
  self:face({ { x1, y, z0 }, { x1, y1, z0 }, { x1, y1, z1 }, { x1, y, z1 } }, side, color, inside)
  if look.top ~= false then
    self:face({ { x0, y1, z0 }, { x0, y1, z1 }, { x1, y1, z1 }, { x1, y1, z0 } }, corners_of(look.top or look.side), color, inside)
  end
end

-- A roof of two slopes over a box of that footprint, its ridge along x (or along z with `along_z`).
function Model:gable(x, y, z, width, height, depth, region, color, along_z, wall, wall_color)
  local uv = corners_of(region)
  local inside = { x, y + height / 3, z }
  local x0, x1, z0, z1, top = x - width / 2, x + width / 2, z - depth / 2, z + depth / 2, y + height
  if along_z then
    self:face({ { x0, y, z0 }, { x, top, z0 }, { x, top, z1 }, { x0, y, z1 } }, uv, color, inside)
    self:face({ { x1, y, z1 }, { x, top, z1 }, { x, top, z0 }, { x1, y, z0 } }, uv, color, inside)
    local gable = corners_of(wall or region)
    self:face({ { x0, y, z0 }, { x, top, z0 }, { x1, y, z0 } }, { gable[1], gable[2], gable[4] }, wall_color or color, inside)
    self:face({ { x1, y, z1 }, { x, top, z1 }, { x0, y, z1 } }, { gable[1], gable[2], gable[4] }, wall_color or color, inside)
  else
    self:face({ { x0, y, z0 }, { x0, top, z }, { x1, top, z }, { x1, y, z0 } }, uv, color, inside)
    self:face({ { x1, y, z1 }, { x1, top, z }, { x0, top, z }, { x0, y, z1 } }, uv, color, inside)
    local gable = corners_of(wall or region)
    self:face({ { x0, y, z1 }, { x0, top, z }, { x0, y, z0 } }, { gable[1], gable[2], gable[4] }, wall_color or color, inside)
    self:face({ { x1, y, z0 }, { x1, top, z }, { x1, y, z1 } }, { gable[1], gable[2], gable[4] }, wall_color or color, inside)
  end
end

-- A roof of four slopes: a pyramid, or with `ridge` > 0 a hip roof whose ridge runs along x.
function Model:hip(x, y, z, width, height, depth, region, color, ridge)
  ridge = math.min(ridge or 0, width * 0.8)
  local uv = corners_of(region)
  local tri = { uv[1], { (uv[2][1] + uv[3][1]) / 2, uv[2][2] }, uv[4] }
  local inside = { x, y + height / 3, z }
  local x0, x1, z0, z1, top = x - width / 2, x + width / 2, z - depth / 2, z + depth / 2, y + height
  local a, b = { x - ridge / 2, top, z }, { x + ridge / 2, top, z }
  if ridge > 0 then
    self:face({ { x0, y, z0 }, a, b, { x1, y, z0 } }, uv, color, inside)
    self:face({ { x1, y, z1 }, b, a, { x0, y, z1 } }, uv, color, inside)
  else
    self:face({ { x0, y, z0 }, a, { x1, y, z0 } }, tri, color, inside)
    self:face({ { x1, y, z1 }, a, { x0, y, z1 } }, tri, color, inside)
  end
  self:face({ { x0, y, z1 }, a, { x0, y, z0 } }, tri, color, inside)
  self:face({ { x1, y, z0 }, b, { x1, y, z1 } }, tri, color, inside)
end

-- An upright prism of `sides` faces around (x, z), narrowing from `radius` to `top_radius`; a cone at 0.
function Model:tower(x, y, z, radius, height, region, color, sides, top_radius, cap)
  sides = sides or 8
  top_radius = top_radius or radius
  local uv = corners_of(region)
  local inside = { x, y + height / 2, z }
  local function at(i, r, h)
    local angle = (i + 0.5) * 2 * math.pi / sides
    return { x + r * math.sin(angle), h, z - r * math.cos(angle) }
  end
  for i = 0, sides - 1 do
    if top_radius > 0 then
      self:face({ at(i, radius, y), at(i, top_radius, y + height), at(i + 1, top_radius, y + height), at(i + 1, radius, y) }, uv, color, inside)
    else
      self:face({ at(i, radius, y), { x, y + height, z }, at(i + 1, radius, y) },
        { uv[1], { (uv[2][1] + uv[3][1]) / 2, uv[2][2] }, uv[4] }, color, inside)
    end
  end
  if cap and top_radius > 0 then
    local c = corners_of(cap)
    for i = 0, sides - 1 do
      self:face({ { x, y + height, z }, at(i, top_radius, y + height), at(i + 1, top_radius, y + height) },
        { { (c[1][1] + c[3][1]) / 2, (c[1][2] + c[3][2]) / 2 }, c[2], c[3] }, color, { x, y, z })
    end
  end
end

-- An upright sheet facing -z, seen from both sides.
function Model:card(x, y, z, width, height, region, color)
  local uv = corners_of(region)
  local c = { { x - width / 2, y, z }, { x - width / 2, y + height, z }, { x + width / 2, y + height, z }, { x + width / 2, y, z } }
  self:face(c, uv, color, { x, y, z + 1 })
  self:face(c, uv, color, { x, y, z - 1 })
end

-- The mesh's description, and the fitted box of a `BoxCollider`.
function Model:mesh() return { positions = self.positions, uvs = self.uvs, colors = self.colors, sub_meshes = { self.indices } } end

function Model:collider()
  local center, size = {}, {}
  for axis = 1, 3 do
    center[axis] = (self.low[axis] + self.high[axis]) / 2
    size[axis] = self.high[axis] - self.low[axis]
  end
  return { component = "BoxCollider", center = center, size = size }
end

return blocks
