-- Pictures. A picture is { svg = document, width = pixels, height = pixels }, and may add the fields of a Sprite
-- (border = {left, bottom, right, top}, pivot, pixels_per_unit).
local art = {}

local MARGIN = 2

-- A picture from SVG elements, whose coordinates are its pixels with y pointing down.
function art.svg(width, height, body, sprite_fields)
  local picture = {
    width = width,
    height = height,
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d">'):format(width, height) .. body .. "</svg>",
  }
  for field, value in pairs(sprite_fields or {}) do picture[field] = value end
  return picture
end

-- The SVG element of an emoji of that size, centred on (x, y).
function art.glyph(emoji, x, y, size)
  local key = "emoji " .. emoji
  return ('<image x="%g" y="%g" width="%g" height="%g" href="%s"/>')
    :format(x - size / 2, y - size / 2, size, size, packer.recall(key) or packer.remember(key, packer.emoji(emoji)))
end

function art.emoji(emoji, size, sprite_fields)
  return art.svg(size, size, art.glyph(emoji, size / 2, size / 2, size), sprite_fields)
end

local function sheet(width, height, placed)
  local key = { "pixels", width, height }
  for _, item in ipairs(placed) do
    key[#key + 1] = table.concat({ item.x, item.y, item.width, item.height, item.svg }, " ")
  end
  key = table.concat(key, "\n")
  local deflated = packer.recall(key) or packer.remember(key, packer.pixels(width, height, placed))
  return { width = width, height = height, deflated = deflated }
end

-- The bundle entry of a texture that holds one picture.
function art.texture(name, picture)
  local placed = { name = name, svg = picture.svg, width = picture.width, height = picture.height, x = 0, y = 0 }
  return { "ImageTexture", name, sheet(picture.width, picture.height, { placed }) }
end

-- Places the pictures on shelves, tallest first. Returns them and the size of the sheet.
local function shelve(pictures)
  local placed, area, width = {}, 0, 0
  for name, picture in pairs(pictures) do
    placed[#placed + 1] = { name = name, svg = picture.svg, width = picture.width, height = picture.height }
    area = area + (picture.width + 2 * MARGIN) * (picture.height + 2 * MARGIN)
    width = math.max(width, picture.width + 2 * MARGIN)
  end
  width = math.max(width, math.ceil(math.sqrt(area) * 1.1))
  table.sort(placed, function(a, b) return a.height > b.height or (a.height == b.height and a.name < b.name) end)

  local x, y, shelf = 0, 0, 0
  for _, item in ipairs(placed) do
    if x + item.width + 2 * MARGIN > width then x, y, shelf = 0, y + shelf, 0 end
    item.x, item.y = x + MARGIN, y + MARGIN
    x, shelf = x + item.width + 2 * MARGIN, math.max(shelf, item.height + 2 * MARGIN)
  end
  return placed, width, y + shelf
end

-- The bundle entries of an atlas: one texture, and a sprite for each of the pictures, which are given by name.
function art.atlas(texture_name, pictures)
  local placed, width, height = shelve(pictures)
  local assets = { { "ImageTexture", texture_name, sheet(width, height, placed) } }
  for _, item in ipairs(placed) do
    local picture = pictures[item.name]
    assets[#assets + 1] = { "Sprite", tostring(item.name), {
      texture = texture_name,
      rect = { item.x, item.y, item.width, item.height },
      border = picture.border,
      pivot = picture.pivot,
      pixels_per_unit = picture.pixels_per_unit,
    } }
  end
  return assets
end

return art
