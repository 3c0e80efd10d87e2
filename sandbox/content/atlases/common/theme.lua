-- The frames, buttons and marks of the shared pieces.
local art = require "art"
local theme = require "ui.theme"

local INK = theme.colors.ink

local function gradient(id, ...)
  local stops = { ... }
  for index, color in ipairs(stops) do
    stops[index] = ('<stop offset="%g" stop-color="%s"/>'):format((index - 1) / (#stops - 1), color)
  end
  return ('<linearGradient id="%s" x2="0" y2="1">%s</linearGradient>'):format(id, table.concat(stops))
end

local GOLD = gradient("gold", "#fff0b0", "#e2ac48", "#a8691f")

local function box(x, y, width, height, radius, style)
  return ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" %s/>'):format(x, y, width, height, radius, style)
end

local function fill(paint, opacity) return ('fill="%s" fill-opacity="%g"'):format(paint, opacity or 1) end
local function stroke(paint, width, opacity)
  return (' stroke="%s" stroke-width="%g" stroke-opacity="%g" stroke-linejoin="round" stroke-linecap="round"'):format(paint, width, opacity or 1)
end
local function outline(...) return 'fill="none"' .. stroke(...) end
local function path(shape, style) return ('<path d="%s" %s/>'):format(shape, style) end
local function disc(x, y, radius, style) return ('<circle cx="%g" cy="%g" r="%g" %s/>'):format(x, y, radius, style) end
local function mirrored(width, body) return body .. ('<g transform="matrix(-1 0 0 1 %d 0)">%s</g>'):format(width, body) end

local function sliced(width, height, across, down, parts)
  return art.svg(width, height, table.concat(parts), { border = { across, down, across, down } })
end

local function frame()
  local corner = path("M5 84V30Q5 5 30 5H84Q74 22 52 22Q58 40 46 46Q40 58 22 52Q22 74 5 84Z", fill "#e9bb5c" .. stroke("#4a2a0c", 3))
    .. path("M11 62V31Q11 11 31 11H62", outline("#fff3c4", 3))
    .. path("M31 17L45 31L31 45L17 31Z", fill "#38c8ee" .. stroke("#12405e", 3))
    .. path("M31 21L31 31L21 31Z", fill("#ffffff", 0.8))
  return sliced(256, 256, 92, 92, {
    GOLD, gradient("face", "#323a78", "#222653", "#191a3c"),
    box(4, 4, 248, 248, 28, fill(INK)),
    box(13, 13, 230, 230, 20, fill "url(#face)" .. stroke("url(#gold)", 10)),
    box(20, 20, 216, 216, 14, outline(INK, 4, 0.7)),
    box(31, 31, 194, 194, 10, outline("#8f9bf0", 2, 0.22)),
    mirrored(256, corner .. '<g transform="matrix(1 0 0 -1 0 256)">' .. corner .. "</g>"),
  })
end

local function ribbon()
  return sliced(320, 132, 130, 0, {
    GOLD, gradient("cloth", "#e2484e", "#b02238", "#86152e"),
    mirrored(320, path("M4 34H110V124H4L34 79Z", fill "#7a1229" .. stroke("#d9a344", 5)) .. path("M66 100L110 124V100Z", fill "#36060f")),
    box(62, 2, 196, 104, 16, fill(INK)),
    box(68, 8, 184, 92, 12, fill "url(#cloth)" .. stroke("url(#gold)", 7)),
    box(78, 16, 164, 30, 8, fill("#ffffff", 0.12)),
    mirrored(320, path("M68 38L82 54L68 70L54 54Z", fill "#ffe08a" .. stroke("#5a3208", 3))),
  })
end

local function button(tone, is_pressed)
  local sink = is_pressed and 6 or 0
  return sliced(128, 116, 40, 44, {
    gradient("face", tone[1], tone[2]),
    box(1, 1 + sink, 126, 114 - sink, 30, fill(INK)),
    box(5, 5 + sink, 118, 106 - sink, 26, fill(tone[3])),
    box(5, 5 + sink, 118, 96, 26, fill "url(#face)"),
    box(8, 8 + sink, 112, 90, 23, outline("#ffffff", 3, 0.35)),
    is_pressed and box(5, 11, 118, 96, 26, fill(INK, 0.25)) or box(14, 12, 100, 34, 17, fill("#ffffff", 0.24)),
  })
end

local function round_button(tone, sign)
  return art.svg(104, 104, table.concat {
    GOLD, gradient("face", tone[1], tone[2]),
    disc(52, 52, 51, fill(INK)), disc(52, 52, 43, fill "url(#face)" .. stroke("url(#gold)", 8)), disc(52, 52, 38, outline(tone[3], 3)),
    path(sign, outline(tone[3], 18)), path(sign, outline("#fff8e8", 10)),
  })
end

local function tab(top, bottom, rim)
  return sliced(96, 100, 36, 36, {
    GOLD, gradient("face", top, bottom),
    path("M3 97V30Q3 3 30 3H66Q93 3 93 30V97Z", fill "url(#face)" .. stroke(rim, 5)),
    path("M12 34Q12 12 34 12H62Q84 12 84 34", outline("#ffffff", 3, 0.2)),
  })
end

local function recess(rim, rim_width)
  return { GOLD, box(3, 3, 90, 90, 18, fill("#0b0b22", 0.8) .. stroke(rim, rim_width)), path("M8 22Q8 8 22 8H74Q88 8 88 22", outline("#000000", 5, 0.4)) }
end

local function badge(width, word)
  return art.svg(width, 44, gradient("face", "#ff7a66", "#d41f2e") .. box(2, 2, width - 4, 40, 20, fill "url(#face)" .. stroke("#fff3dc", 3))
    .. ('<text x="%g" y="30" font-family="DejaVu Sans" font-weight="bold" font-size="22" fill="#fff" text-anchor="middle">%s</text>'):format(width / 2, word))
end

local pictures = {
  white = art.svg(8, 8, box(0, 0, 8, 8, 0, fill "#ffffff")),
  round = sliced(48, 48, 22, 22, { box(0, 0, 48, 48, 20, fill "#ffffff") }),
  glow = art.svg(128, 128, '<radialGradient id="g"><stop stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>' .. disc(64, 64, 64, fill "url(#g)")),
  frame = frame(),
  ribbon = ribbon(),
  page = art.svg(90, 160, '<radialGradient id="g" cy="0.25" r="0.9"><stop stop-color="#363c80"/><stop offset="0.55" stop-color="#1d1e48"/><stop offset="1" stop-color="#0e0c24"/></radialGradient>' .. box(0, 0, 90, 160, 0, fill "url(#g)")),
  header = sliced(32, 160, 8, 0, {
    GOLD, gradient("face", "#151434", "#2d3270"), box(0, 0, 32, 156, 0, fill("#000000", 0.25)), box(0, 0, 32, 148, 0, fill(INK)),
    box(0, 0, 32, 134, 0, fill "url(#face)"), box(0, 136, 32, 9, 0, fill "url(#gold)"),
  }),
  plate = sliced(96, 96, 30, 30, { GOLD, box(1, 1, 94, 94, 24, fill(INK, 0.9)), box(5, 5, 86, 86, 20, fill("#232858", 0.85) .. stroke("url(#gold)", 4)) }),
  well = sliced(96, 96, 28, 28, recess("#454c92", 3)),
  input = sliced(96, 96, 28, 28, recess("#b8924a", 4)),
  card = sliced(96, 96, 28, 28, {
    gradient("face", "#46509e", "#30366f"), box(1, 3, 94, 92, 20, fill(INK, 0.8)),
    box(3, 3, 90, 86, 18, fill "url(#face)" .. stroke("#7580d4", 2.5)),
  }),
  selected = sliced(96, 96, 30, 30, { box(7, 7, 82, 82, 16, outline("#ffd76e", 12, 0.25)), box(4, 4, 88, 88, 18, outline("#ffe9a0", 5)) }),
  cell = sliced(96, 96, 28, 28, {
    GOLD, gradient("face", "#191a40", "#3b4288"), box(0, 0, 96, 96, 22, fill(INK)), box(6, 6, 84, 84, 17, fill "url(#face)" .. stroke("url(#gold)", 6)),
  }),
  divider = art.svg(400, 12, path("M0 6L200 3L400 6L200 9Z", fill "#d9b060")),
  tab = tab("#30366f", "#1a1b40", "#4d559e"),
  tab_on = tab("#e2484e", "#8c1730", "url(#gold)"),
  check_box = art.svg(64, 64, GOLD .. box(4, 4, 56, 56, 14, fill "#0e0e28" .. stroke("url(#gold)", 5))),
  check = art.svg(64, 64, path("M16 33L28 45L50 17", outline("#134a1d", 16)) .. path("M16 33L28 45L50 17", outline("#9cf06a", 9))),
  knob = art.svg(64, 64, GOLD .. disc(32, 32, 29, fill "url(#gold)" .. stroke(INK, 4)) .. disc(32, 32, 12, fill "#38c8ee" .. stroke("#12405e", 3))),
  bar_track = sliced(64, 36, 18, 17, { GOLD, box(2, 2, 60, 32, 15, fill "#0b0a1e" .. stroke("url(#gold)", 3.5)) }),
  btn_close = round_button(theme.tones.red, "M38 38L66 66M66 38L38 66"),
  btn_back = round_button(theme.tones.blue, "M59 33L39 52L59 71"),
  btn_plus = round_button(theme.tones.green, "M52 34V70M34 52H70"),
  btn_minus = round_button(theme.tones.blue, "M34 52H70"),
  btn_help = round_button(theme.tones.blue, "M41 41Q42 30 53 30Q69 33 61 46L52 55M52 73V73.5"),
  flag_red_dot = badge(44, ""),
  flag_red_dot2 = badge(52, ""),
  flag_full = badge(88, "FULL"),
  icon_new = badge(88, "NEW"),
}

for name, tone in pairs(theme.tones) do
  pictures["btn_" .. name] = button(tone)
  pictures["btn_" .. name .. "_pressed"] = button(tone, true)
  pictures["bar_" .. name] = sliced(48, 24, 12, 11, {
    gradient("face", tone[1], tone[2]), box(0, 0, 48, 24, 11, fill "url(#face)"), box(6, 3, 36, 5, 2.5, fill("#ffffff", 0.45)),
  })
end

return pictures
