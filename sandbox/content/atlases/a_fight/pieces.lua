-- The board's pieces. Each colour has a shape of its own, the same as the mark on its heroes' cards.
local art = require "art"
local draw = require "figures.draw"

local SIZE = 132

-- Paths are about 110 across, around the origin. `tones` runs from the light to the rim.
local KINDS = {
  { -- Flame
    tones = { "#ffb347", "#ff4d2e", "#c4142b", "#4f0616" },
    body = "M4 -56C10 -36 26 -30 33 -14C37 -19 39 -25 39 -31C52 -14 53 8 46 25C38 44 21 54 0 54C-27 54 -48 36 -48 10"
      .. "C-48 -8 -39 -18 -32 -32C-28 -25 -25 -21 -20 -18C-19 -34 -10 -48 4 -56Z",
    detail = draw.patch("M2 -12C8 2 24 10 24 26C24 38 13 46 0 46C-14 46 -24 38 -24 26C-24 19 -19 14 -16 8C-13 13 -11 15 -8 16C-8 6 -5 -5 2 -12Z", "#ffb52e")
      .. draw.patch("M1 16C6 24 12 28 12 35C12 42 6 46 0 46C-7 46 -12 42 -12 35C-12 28 -3 24 1 16Z", "#fff3b0"),
    gleam = "M-38 12Q-38 -1 -31 -13",
  },
  { -- Drop
    tones = { "#a5ecff", "#2fa4ff", "#1650d0", "#0a1d5c" },
    body = "M0 -57C14 -34 45 -14 45 14C45 38 25 55 0 55C-25 55 -45 38 -45 14C-45 -14 -14 -34 0 -57Z",
    detail = draw.patch("M-33 24Q-16 14 0 23Q17 32 35 18C33 36 18 47 0 47C-16 47 -29 38 -33 24Z", "#8fe6ff", 0.65)
      .. draw.spot(17, 3, 6, 6, "#fff", 0.55),
    gleam = "M-32 9Q-30 -8 -12 -26",
  },
  { -- Leaf
    tones = { "#d2f96a", "#4fcf3c", "#15883a", "#06391c" },
    body = "M50 -50C55 -10 48 22 26 38C9 50 -14 50 -31 41L-43 53L-53 43L-41 31C-50 14 -50 -9 -38 -26C-22 -48 10 -55 50 -50Z",
    detail = draw.line("M-40 40L30 -30M-18 18L-20 -12M-18 18L12 20M2 -2L1 -28M2 -2L28 -1", 5.5, "#0f6e2e"),
    gleam = "M-35 -6Q-29 -31 -4 -39",
  },
  { -- Star
    tones = { "#fffbc8", "#ffd92e", "#f0900f", "#633004" },
    body = "M0 -58L22 -22L58 0L22 22L0 58L-22 22L-58 0L-22 -22Z",
    detail = draw.patch("M0 0L0 -54L20 -20ZM0 0L-54 0L-20 -20Z", "#fff", 0.5) .. draw.patch("M0 0L54 0L20 20ZM0 0L0 54L-20 20Z", "#c96400", 0.45)
      .. draw.glow(0, 0, 24, "#ffffff", 0.9),
  },
  { -- Moon
    tones = { "#f3c4ff", "#b75cff", "#6622c9", "#260a55" },
    body = "M14 -51A52 52 0 1 0 53 12A37 37 0 0 1 14 -51Z",
    detail = draw.spot(-10, 28, 9, 8, "#4d14a3", 0.5) .. draw.spot(14, 35, 5, 4.5, "#4d14a3", 0.5) .. draw.spot(-28, 12, 5, 5, "#4d14a3", 0.4)
      .. '<path d="M34 -42L39 -29L52 -24L39 -19L34 -6L29 -19L16 -24L29 -29Z" fill="#f3d4ff" stroke="#260a55" stroke-width="3.5" stroke-linejoin="round"/>',
    gleam = "M-39 -5Q-36 -27 -17 -37",
  },
}

local function path(outline, fill, stroke, width)
  return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'):format(outline, fill, stroke, width)
end

local function block(half, radius, style)
  return ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" %s/>'):format(-half, -half, 2 * half, 2 * half, radius, style)
end

local function picture(body) return art.svg(SIZE, SIZE, draw.at(SIZE / 2, SIZE / 2, 1, body)) end

local function gem(kind, scale)
  local light, middle, dark, rim = table.unpack(kind.tones)
  return draw.at(0, 0, scale, draw.shade("gem", light, middle, dark)
    .. draw.at(0, 5, 1, '<g opacity=".4">' .. path(kind.body, "#000", "#000", 8) .. "</g>")
    .. path(kind.body, rim, rim, 9) .. path(kind.body, "url(#gem)", middle, 1.5) .. kind.detail
    .. (kind.gleam and '<g opacity=".8">' .. draw.line(kind.gleam, 6, "#fff") .. "</g>" or ""))
end

-- White on the piece's own colour, for the bonus pieces.
local function emblem(kind, scale) return draw.at(0, 0, scale, path(kind.body, "#fffaf0", kind.tones[4], 4 / scale)) end

local GOLD = draw.shade("gold", "#fff6c4", "#ffc93c", "#d9820f")

-- It points along the column that it clears.
local function column_bomb(kind)
  local light, middle, dark, rim = table.unpack(kind.tones)
  local arrows = "M0 -62L36 -32H-36ZM0 62L36 32H-36Z"
  return GOLD .. draw.shade("face", light, middle, dark) .. draw.glow(0, 0, 66, middle, 0.9) .. path(arrows, "url(#gold)", rim, 5)
    .. ('<rect x="-48" y="-35" width="96" height="70" rx="24" fill="url(#gold)" stroke="%s" stroke-width="5"/>'):format(rim)
    .. ('<rect x="-40" y="-28" width="80" height="56" rx="18" fill="url(#face)" stroke="%s" stroke-width="2"/>'):format(dark)
    .. emblem(kind, 0.46)
end

local function color_bomb(kind)
  local light, middle, dark, rim = table.unpack(kind.tones)
  local rays = {}
  for i = 0, 23 do
    local radius, angle = i % 2 == 0 and 63 or 48, i * math.pi / 12
    rays[#rays + 1] = ("%.1f %.1f"):format(radius * math.sin(angle), radius * math.cos(angle))
  end
  return GOLD .. draw.shade("face", light, middle, dark) .. path("M" .. table.concat(rays, "L") .. "Z", "url(#gold)", rim, 4)
    .. ('<circle r="42" fill="url(#face)" stroke="%s" stroke-width="4"/>'):format(rim)
    .. draw.spot(0, -22, 26, 14, "#fff", 0.35) .. emblem(kind, 0.54)
end

-- Most of the ice lies behind the piece, whose colour has to stay plain to see.
local ICE_BODY = draw.shade("ice", "#9fdcff", "#3f8fd8") .. block(60, 14, 'fill="url(#ice)" opacity=".8"')

local THIN_ICE = block(60, 14, 'fill="#bfeaff" fill-opacity=".16" stroke="#e4f8ff" stroke-width="4"')
  .. draw.patch("M-58 -14L-14 -58H8L-58 8Z", "#fff", 0.35)
  .. draw.line("M59 8L38 16L30 34L12 42L8 59M30 34L44 46M38 16L28 4M-59 30L-44 36L-38 50", 2.5, "#fff")

local THICK_ICE = block(59, 14, 'fill="#d6f3ff" fill-opacity=".26" stroke="#5fb4ea" stroke-width="10"')
  .. block(54, 10, 'fill="none" stroke="#fff" stroke-width="5"') .. draw.patch("M-52 14L14 -52H36L-52 36ZM52 4L4 52H18L52 18Z", "#fff", 0.4)
  .. path("M-62 -48Q-62 -63 -46 -63H46Q62 -63 62 -48L54 -26L44 -44L32 -32L22 -45L8 -38L-6 -45L-18 -28L-28 -45L-40 -36L-48 -44L-56 -22Z", "#fff", "#8fd0f5", 2)

-- Lies over a petrified piece, whose grey shape shows through.
local STONE = draw.shade("rock", "#b4b0a8", "#6b6763")
  .. '<g opacity=".72">' .. path("M-44 -61H38L61 -42V40L44 61H-40L-61 44V-40Z", "url(#rock)", "#26232a", 5) .. "</g>"
  .. draw.patch("M-42 -57H36L50 -45H-36L-46 -34V36L-57 42V-38Z", "#fff", 0.25)
  .. draw.line("M-10 -59L-4 -36L-18 -22M-4 -36L14 -28M59 14L36 20L28 40L34 59M-59 18L-38 26L-34 40", 4, "#26232a")

local pictures = { stone = picture(STONE) }
for color, kind in ipairs(KINDS) do
  pictures["normal" .. color] = picture(gem(kind, 0.98))
  pictures["normal" .. color .. "_freeze1"] = picture(ICE_BODY .. gem(kind, 0.86) .. THIN_ICE)
  pictures["normal" .. color .. "_freeze2"] = picture(ICE_BODY .. gem(kind, 0.8) .. THICK_ICE)
  pictures["bomb4x_" .. color] = picture(column_bomb(kind))
  pictures["bonus" .. color] = picture(color_bomb(kind))
end
return pictures
