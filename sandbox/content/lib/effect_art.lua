-- The pictures that particle effects are made of. Shapes are white, so that an effect can tint them, and each is one
-- unit wide. The sprite of `name` is "fx_name".
local art = require "art"
local elements = require "elements"

local SIDE = 128

local function shape(body) return art.svg(SIDE, SIDE, body, { pixels_per_unit = SIDE }) end

-- A disc whose opacity runs through the stops {offset, opacity}, from its centre outward.
local function fade(stops)
  local parts = {}
  for i, stop in ipairs(stops) do
    parts[i] = ('<stop offset="%g" stop-color="#fff" stop-opacity="%g"/>'):format(stop[1], stop[2])
  end
  return '<radialGradient id="fade">' .. table.concat(parts) .. "</radialGradient>"
end
local DISC = '<circle cx="64" cy="64" r="63" fill="url(#fade)"/>'

local function around(count, element)
  local parts = {}
  for i = 1, count do parts[i] = ('<g transform="rotate(%g 64 64)">%s</g>'):format(i * 360 / count, element) end
  return table.concat(parts)
end

local function outline(width) return (' fill="none" stroke="#fff" stroke-width="%g" stroke-linecap="round"'):format(width) end

local pictures = {
  glow = shape(fade { { 0, 1 }, { 0.25, 0.7 }, { 0.55, 0.22 }, { 1, 0 } } .. DISC),
  ball = shape(fade { { 0, 1 }, { 0.55, 1 }, { 0.8, 0.3 }, { 1, 0 } } .. DISC),
  ring = shape(fade { { 0.5, 0 }, { 0.8, 0.3 }, { 0.89, 1 }, { 0.93, 1 }, { 1, 0 } } .. DISC),
  bubble = shape(fade { { 0, 0.3 }, { 0.65, 0.45 }, { 0.93, 1 }, { 1, 0 } } .. DISC),
  shine = shape('<path d="M26 52A40 40 0 0 1 54 25"' .. outline(8) .. '/><circle cx="94" cy="92" r="5" fill="#fff"/>'),
  spark = shape('<path d="M64 2Q69 59 126 64Q69 69 64 126Q59 69 2 64Q59 59 64 2" fill="#fff"/>'),
  shard = shape('<path d="M64 6 108 50 74 122 22 62z" fill="#ccc"/><path d="M64 6 108 50 62 66 22 62z" fill="#fff"/>'),
  rays = shape((fade { { 0, 1 }, { 1, 0 } }):gsub('id="fade"', '%0 gradientUnits="userSpaceOnUse" cx="64" cy="64" r="63"')
    .. around(12, '<path d="M64 64 56 0H72z" fill="url(#fade)"/>')),
  plus = shape('<path d="M64 22V106M22 64H106"' .. outline(30) .. "/>"),
  chevron = shape('<path d="M20 88 64 42 108 88"' .. outline(24) .. "/>"),
  reticle = shape('<circle cx="64" cy="64" r="44"' .. outline(5) .. "/>" .. around(4, '<path d="M64 6V34"' .. outline(7) .. "/>")),
  arrow = shape('<path d="M64 8 112 62H82V118H46V62H16z" fill="#fff" stroke="#543" stroke-width="7" stroke-linejoin="round"/>'),
}

-- The colours' shapes, as their heroes' cards show them, for what a piece's colour alone would not tell.
for color, mark in ipairs(elements.MARKS) do
  pictures["mark" .. color] = shape(('<path d="%s" fill="#fff" transform="translate(64 64) scale(4.2)"/>'):format(mark))
end

for name, emoji in pairs {
  tomb = "🪦", seed = "🌱", sleep = "💤", shield = "🛡️", coin = "🪙", purse = "💰", gem = "💎", gift = "🎁", crown = "👑",
  sun = "☀️", moon = "🌙", swords = "⚔️", skull = "💀", flag = "🏁",
} do
  pictures[name] = art.emoji(emoji, SIDE, { pixels_per_unit = SIDE })
end

for digit = 1, 6 do
  local text = '<text x="64" y="98" font-family="DejaVu Sans" font-weight="bold" font-size="96" text-anchor="middle" %s>'
    .. digit .. "</text>"
  pictures[digit] = shape(text:format('stroke="#223" stroke-width="16" stroke-linejoin="round"') .. text:format('fill="#fff"'))
end

local named = {}
for name, picture in pairs(pictures) do named["fx_" .. name] = picture end
local assets = art.atlas("fx_atlas", named)

-- Marks on the ground are meshes, so each has a texture and a material of its own. They draw before the fighters.
local function ground_mark(name, picture, color)
  assets[#assets + 1] = art.texture("fx_" .. name .. "_texture", picture)
  assets[#assets + 1] = { "Material", "fx_" .. name, {
    shader_name = "Particles/Alpha", main_texture = "fx_" .. name .. "_texture", custom_queue = 2900, color = color,
  } }
end

-- Lengthwise along u: it fades out toward both ends.
local LENGTHWISE = '<linearGradient id="along" gradientUnits="userSpaceOnUse" x2="128"><stop stop-color="#fff" stop-opacity="0"/>'
  .. '<stop offset=".15" stop-color="#fff"/><stop offset=".6" stop-color="#fff"/>'
  .. '<stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>'

ground_mark("shadow", shape((fade { { 0, 0.5 }, { 0.6, 0.4 }, { 1, 0 } }):gsub("#fff", "#000") .. DISC))
ground_mark("plate", shape('<rect x="5" y="5" width="118" height="118" rx="16" fill="#fff" fill-opacity=".22" '
  .. 'stroke="#fff" stroke-opacity=".8" stroke-width="5"/>'))
ground_mark("corners", shape(around(4, '<path d="M6 38V6H38"' .. outline(8) .. "/>")))
ground_mark("lane", shape(LENGTHWISE .. '<g fill="url(#along)"><rect width="128" height="128" opacity=".35"/>'
  .. '<rect width="128" height="8"/><rect y="120" width="128" height="8"/></g>'), "#ffc85380")

local lines = {}
for i = 0, 8 do lines[#lines + 1] = ('<rect y="%g" width="128" height="2"/>'):format(i * 32) end
ground_mark("lanes", art.svg(SIDE, 258, LENGTHWISE .. '<g fill="url(#along)" opacity=".35">' .. table.concat(lines) .. "</g>"))

return assets
