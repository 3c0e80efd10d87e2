local art = require "art"

local ATLAS_INFOS_VERSION = 20150829

-- The bytes of an AtlasInfos.
local function atlas_infos(sprites)
  local parts = { string.pack("<i4Bi4", ATLAS_INFOS_VERSION, 1, #sprites) }
  for _, asset in ipairs(sprites) do
    local name, sprite = asset[2], asset[3]
    local x, y, width, height = table.unpack(sprite.rect)
    parts[#parts + 1] = string.pack("<s1Bffff", name, 0, x, x + width, y, y + height)
      .. string.pack("<ffff", table.unpack(sprite.border or { 0, 0, 0, 0 }))
  end
  return table.concat(parts)
end

for name, pictures in pairs(require("atlases").all()) do
  local sprites = art.atlas("sa_" .. name, pictures)
  local texture = table.remove(sprites, 1)
  packer.bundle("shared", "atlas/sa_" .. name .. ".ab", { texture, { "BytesAsset", "infos", { bytes = atlas_infos(sprites) } } })
end

-- Each file under textures/ returns pictures by name too, and each of those is a file of its own.
for _, path in ipairs(packer.list("textures", ".lua")) do
  for name, picture in pairs(dofile(packer.path(path))) do
    packer.bundle("shared", "textures/" .. name .. ".ab", { art.texture(tostring(name), picture) })
  end
end
