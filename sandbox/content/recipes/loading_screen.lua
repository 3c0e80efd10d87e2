-- The start-up screens and their pictures, which lie in the package.
local art = require "art"

local function stars()
  local parts = {}
  for index = 1, 110 do
    local x, y = index * index * 379 % 1081, (index * index * 211 + index * 97) % 1009
    parts[index] = ('<circle cx="%d" cy="%d" r="%g" fill="#fff" opacity="%g"/>'):format(x, y, 1.2 + index % 4 * 0.7, 0.9 - y / 1300)
  end
  return table.concat(parts)
end

local function tower(x, top, width)
  local half = width / 2
  return ('<path d="M%g 1330V%gh-10L%g %gL%g %gh-10V1330Z"/>'):format(x - half, top, x, top - width * 1.7, x + half + 10, top)
    .. ('<path d="M%g %gv-22q7 -14 14 0v22Z" fill="#ffd36b"/>'):format(x - 7, top + 58)
end

local function pines(base, height, step, color)
  local parts = {}
  for x = -20, 1100, step do
    local tall = height * (0.55 + (math.abs(x - 540) / 540) ^ 2 + x * 7 % 11 / 30)
    parts[#parts + 1] = ('<path transform="translate(%d %d) scale(%g)" d="M0 -100L13 -66H7L21 -34H12L29 2H-29L-12 -34H-21L-7 -66H-13Z"/>'):format(x, base, tall / 100)
  end
  return ('<g fill="%s">%s<rect y="%d" width="1080" height="600"/></g>'):format(color, table.concat(parts), base)
end

local function gem(x, y, size, color)
  return ('<g transform="translate(%g %g) scale(%g)" fill="%s">'):format(x, y, size / 100, color)
    .. '<path d="M-30 -38H30L52 -10L0 50L-52 -10Z" stroke="#1a1030" stroke-width="7" stroke-linejoin="round"/>'
    .. '<path d="M-30 -38H30L18 -10H-18Z" fill="#fff" opacity="0.55"/><path d="M-30 -38L-18 -10L0 50L-52 -10Z" fill="#fff" opacity="0.22"/>'
    .. '<path d="M30 -38L52 -10L0 50L18 -10Z" fill="#000" opacity="0.25"/></g>'
end

local DRAGON = "M0 0Q30 -8 52 -30Q60 -44 78 -42L70 -56L88 -44L112 -34L92 -28L104 -20L80 -22Q66 14 24 28L30 48L12 32Q-20 40 -50 34"
  .. "Q-110 30 -130 70L-122 84L-150 88L-142 62Q-120 8 -50 10Q-70 -20 -120 -16Q-110 -46 -160 -62Q-130 -78 -176 -122"
  .. "Q-90 -128 -30 -92Q-30 -40 0 0ZM8 0Q-12 -50 -4 -100Q20 -140 70 -158Q44 -120 62 -98Q34 -86 40 -62Q20 -44 26 -12Z"

local function background()
  local picture = art.svg(1080, 1920, table.concat {
    '<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#0c0b2c"/><stop offset="0.3" stop-color="#2b2468"/>',
    '<stop offset="0.52" stop-color="#8a3f86"/><stop offset="0.66" stop-color="#f58c62"/><stop offset="0.74" stop-color="#ffd08a"/></linearGradient>',
    '<radialGradient id="halo"><stop offset="0.4" stop-color="#ffe2b0" stop-opacity="0.55"/><stop offset="1" stop-color="#ffb0a0" stop-opacity="0"/></radialGradient>',
    '<linearGradient id="mist" x2="0" y2="1"><stop stop-color="#e58aa0" stop-opacity="0"/><stop offset="1" stop-color="#c873a8" stop-opacity="0.6"/></linearGradient>',
    '<rect width="1080" height="1920" fill="url(#sky)"/>', stars(),
    '<circle cx="560" cy="950" r="560" fill="url(#halo)"/><circle cx="560" cy="950" r="270" fill="#fff0cc"/>',
    '<g fill="#f3d6ac" opacity="0.6"><circle cx="440" cy="850" r="44"/><circle cx="700" cy="900" r="30"/><circle cx="390" cy="1010" r="24"/></g>',
    '<path d="M0 1160L110 1020L200 1130L280 1080L420 1270H700L830 1090L900 1150L1000 990L1080 1090V1600H0Z" fill="#74407f"/>',
    '<path d="M0 1290L90 1210L250 1350H820L960 1220L1080 1310V1600H0Z" fill="#4e2e6e"/>',
    '<g fill="#241a4a"><path d="M370 1330V1200h20v-18h22v18h256v-18h22v18h20V1330Z"/>',
    tower(370, 1160, 56), tower(710, 1150, 56), tower(455, 1080, 62), tower(630, 1050, 58), tower(542, 960, 84),
    '<path d="M515 1322v-52q27 -48 54 0v52Z" fill="#ffc45a"/>',
    '<path d="M120 1600L250 1430L290 1410L320 1320H765L800 1400L850 1430L970 1600Z"/>',
    '<path transform="translate(250 790) rotate(-10) scale(0.95)" d="', DRAGON, '"/></g>',
    '<path d="M520 1322Q470 1380 560 1410T470 1560H610Q700 1440 600 1400T566 1322Z" fill="#ffb866" opacity="0.3"/>',
    '<rect y="1340" width="1080" height="230" fill="url(#mist)"/>',
    pines(1560, 130, 46, "#1b1440"), pines(1660, 210, 84, "#0d0a24"),
  })
  picture.width, picture.height = 810, 1440
  return picture
end

local function logo()
  local function word(y, style)
    return ('<text x="480" y="%d" font-family="DejaVu Serif" font-weight="bold" font-size="178" text-anchor="middle" stroke-linejoin="round" %s>DRAVIK</text>'):format(y, style)
  end
  return art.svg(960, 480, table.concat {
    '<linearGradient id="gold" gradientUnits="userSpaceOnUse" x2="0" y1="190" y2="330"><stop stop-color="#fffbe0"/><stop offset="0.48" stop-color="#ffd25e"/>',
    '<stop offset="0.52" stop-color="#e89a2a"/><stop offset="1" stop-color="#ffdc80"/></linearGradient>',
    gem(270, 125, 70, "#48c85a"), gem(690, 125, 70, "#b060f0"), gem(366, 104, 88, "#3aa0ff"), gem(594, 104, 88, "#ffc830"), gem(480, 84, 122, "#f03c4c"),
    word(334, 'fill="#140a24" stroke="#140a24" stroke-width="30"'), word(324, 'stroke="#7a3a10" stroke-width="14"'), word(324, 'fill="url(#gold)"'),
    '<path d="M110 384L450 376L480 358L510 376L850 384L510 392L480 410L450 392Z" fill="#f0c468" stroke="#140a24" stroke-width="4"/>',
  })
end

local assets = { art.texture("bg_loading.png", background()) }
for _, name in ipairs { "logo", "logo_cn", "logo_eu" } do assets[#assets + 1] = art.texture(name, logo()) end
packer.bundle("package", "loadingasset", require("layouts").with_templates("loadingasset", assets))
