-- The pen that all figures are drawn with: outlined shapes, as SVG elements. x = 0 is a figure's middle.
local art = require "art"

local draw = { INK = "#241733" }

local function outline(width)
  return (' stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"/>'):format(draw.INK, width or 5)
end

function draw.shape(path, fill, width) return ('<path d="%s" fill="%s"'):format(path, fill) .. outline(width) end

function draw.oval(x, y, rx, ry, fill, width)
  return ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"'):format(x, y, rx, ry, fill) .. outline(width)
end

-- These two have no outline.
function draw.patch(path, fill, opacity) return ('<path d="%s" fill="%s" opacity="%g"/>'):format(path, fill, opacity or 1) end

function draw.spot(x, y, rx, ry, fill, opacity)
  return ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" opacity="%g"/>'):format(x, y, rx, ry, fill, opacity or 1)
end

function draw.line(path, width, color)
  return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"/>')
    :format(path, color or draw.INK, width or 4)
end

-- Numbers from `low` to `high`, the same at every build for the same seed.
function draw.random_from(seed)
  return function(low, high)
    seed = seed * 16807 % 2147483647
    return low + (high - low) * seed / 2147483647
  end
end

-- What `make` gives for 1 to `count`, one after another.
function draw.times(count, make)
  local parts = {}
  for i = 1, count do parts[i] = make(i) end
  return table.concat(parts)
end

-- The elements, and their mirror image.
function draw.both(elements) return elements .. '<g transform="scale(-1 1)">' .. elements .. "</g>" end

function draw.at(x, y, scale, elements) return ('<g transform="translate(%g %g) scale(%g)">%s</g>'):format(x, y, scale, elements) end

-- Defines the fill "url(#id)", which runs through the colours from the top down.
function draw.shade(id, ...)
  local colors, stops = { ... }, {}
  for i, color in ipairs(colors) do
    stops[i] = ('<stop offset="%g" stop-color="%s"/>'):format((i - 1) / (#colors - 1), color)
  end
  return ('<linearGradient id="%s" x2="0" y2="1">%s</linearGradient>'):format(id, table.concat(stops))
end

-- A soft disc of light.
function draw.glow(x, y, radius, color, opacity)
  local id = "glow" .. color:sub(2)
  return ('<radialGradient id="%s"><stop stop-color="%s"/><stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>')
    :format(id, color, color) .. draw.spot(x, y, radius, radius, "url(#" .. id .. ")", opacity)
end

-- The picture of what lies in box = { left, top, right, bottom }, with its pivot at the point given.
function draw.crop(box, elements, pivot, zoom)
  local width, height = box[3] - box[1], box[4] - box[2]
  zoom = zoom or 1
  return art.svg(math.floor(width * zoom), math.floor(height * zoom), draw.at(-box[1] * zoom, -box[2] * zoom, zoom, elements), {
    pivot = pivot and { (pivot[1] - box[1]) / width, (box[4] - pivot[2]) / height },
  })
end

return draw
