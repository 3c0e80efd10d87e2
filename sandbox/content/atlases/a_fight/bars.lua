-- The enemies' bars, and the buttons, slots and covers around the board.
local art = require "art"
local draw = require "figures.draw"
local elements = require "elements"

local function box(width, height, radius, fill, rim, rim_width)
  local inset = (rim_width or 0) / 2
  return ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="%g"/>')
    :format(inset, inset, width - 2 * inset, height - 2 * inset, radius, fill, rim or "none", 2 * inset)
end

local function bar(width, ...) return art.svg(width, 24, draw.shade("bar", ...) .. box(width, 24, 6, "url(#bar)")) end

-- A gold-rimmed disc; the sign is drawn around (0, 0).
local function medal(top, bottom, sign)
  return art.svg(96, 96, draw.shade("gold", "#fff0b0", "#e2ac48", "#a8691f") .. draw.shade("face", top, bottom)
    .. draw.at(48, 48, 1, draw.oval(0, 0, 45, 45, "url(#gold)", 5) .. draw.oval(0, 0, 38, 38, "url(#face)", 3) .. (sign or "")))
end

local function sign(path) return draw.shape(path, "#fff8e8", 3) end

-- Each colour beats the one that its arrow points at.
local function chart()
  local function arrow(from, to)
    local dx, dy = to[1] - from[1], to[2] - from[2]
    return ('<g transform="translate(%g %g) rotate(%g)">%s</g>'):format(from[1] + dx / 2, from[2] + dy / 2,
      math.deg(math.atan(dy, dx)), draw.shape("M-17 -6H0V-15L19 0L0 15V6H-17Z", "#ffd76e", 3))
  end
  local at = { { 120, 56 }, { 56, 168 }, { 184, 168 }, { 284, 50 }, { 284, 174 } }
  local body = { box(340, 224, 30, "#140f24e0", "#e2ac48", 5), arrow(at[1], at[3]), arrow(at[3], at[2]), arrow(at[2], at[1]),
    arrow({ 266, 50 }, { 266, 174 }), arrow({ 302, 174 }, { 302, 50 }) }
  for color, place in ipairs(at) do body[#body + 1] = elements.badge(color, place[1], place[2], 76) end
  return art.svg(340, 224, table.concat(body))
end

local FORWARD = sign "M-21 -17L1 0L-21 17ZM1 -17L23 0L1 17Z"
local SLICED = { border = { 24, 24, 24, 24 } }

local pictures = {
  hud_pause = medal("#46509e", "#1d1e48", sign "M-16 -18H-4V18H-16ZM4 -18H16V18H4Z"),
  hud_off = medal("#46509e", "#1d1e48"),
  hud_on = medal("#8fdc55", "#23792f"),
  hud_forward = art.svg(96, 96, draw.at(50, 48, 1, FORWARD)),
  hud_goal = medal("#46509e", "#1d1e48", art.glyph("🏆", 0, 0, 52)),
  hud_loot = medal("#46509e", "#1d1e48", art.glyph("🎁", 0, 0, 52)),
  hud_rounds = art.emoji("⏳", 56),
  hud_clock = art.emoji("⏱️", 56),
  hud_waves = art.emoji("⚔️", 56),
  hud_weak = art.emoji("🎯", 96),
  hud_lock = art.emoji("🔒", 72),
  hud_countdown = medal("#3a2a4a", "#140f24"),
  hud_chart = chart(),
  hud_banner = art.svg(256, 16, '<linearGradient id="g"><stop stop-color="#fff" stop-opacity="0"/><stop offset=".25" stop-color="#fff"/>'
    .. '<stop offset=".75" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>' .. box(256, 16, 0, "url(#g)")),
  hud_stone = art.svg(64, 64, box(64, 64, 16, "#59566880", "#b9b4c8", 8), SLICED),
  hud_seal = art.svg(64, 64, box(64, 64, 16, "#2b104f90", "#c58bff", 8), SLICED),
  env_1 = medal("#6fb4ff", "#2f5fd0", art.glyph("🌪️", 0, 0, 54)),
  bg_item_border = art.svg(104, 104, draw.shade("face", "#191a40", "#3b4288") .. box(104, 104, 20, "url(#face)", "#e2ac48", 6)),
  bg_item_empty2 = art.svg(104, 104, box(104, 104, 20, "#140f2470", "#8f9bf050", 4)),
}

for color = 1, 5 do
  local light, dark = table.unpack(elements.TONES[color])
  pictures["icon_enemy" .. color] = art.svg(64, 64, elements.badge(color, 32, 32, 64))
  pictures["icon_absorb" .. color] = art.svg(48, 48, elements.badge(color, 22, 22, 44) .. draw.shape("M32 25H39V32H46V39H39V46H32V39H25V32H32Z", "#86e06a", 3))
  pictures["icon_fanshe" .. color] = art.svg(64, 72, draw.shade("shield", light, dark) .. draw.shape("M32 3L60 12Q62 54 32 69Q2 54 4 12Z", "url(#shield)"))
  pictures["img_enemy_hp" .. color] = bar(160, "#ffffff", light, light, dark)
  pictures[("boss_hp%d_1"):format(color)] = bar(400, "#ffffff", light, light, dark)
  pictures[("boss_hp%d_2"):format(color)] = color == 1 and bar(400, "#ffd76e", "#e88a1c") or bar(400, "#ff8a72", "#a31f2c")
end

return pictures
