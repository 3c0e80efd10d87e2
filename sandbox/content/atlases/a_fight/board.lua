-- What surrounds the pieces: the board's squares and frame, the table under it, and the glows of the combo counter.
local art = require "art"
local draw = require "figures.draw"

local GOLD = draw.shade("gold", "#fff0b0", "#e0a63a", "#8f5a16")

-- At half their size on screen.
local function squares()
  local WIDTH, HEIGHT = 66, 67
  local parts = { '<rect width="528" height="335" fill="#120d28"/>' }
  for row = 0, 4 do
    for column = 0, 7 do
      parts[#parts + 1] = ('<rect x="%d" y="%d" width="%d" height="%d" rx="7" fill="%s"/>')
        :format(column * WIDTH + 1, row * HEIGHT + 1, WIDTH - 2, HEIGHT - 2, (row + column) % 2 == 0 and "#322a5e" or "#251f4a")
    end
  end
  return art.svg(8 * WIDTH, 5 * HEIGHT, table.concat(parts))
end

local function frame()
  local function rim(paint, width)
    return ('<rect x="9" y="9" width="110" height="110" rx="14" fill="none" stroke="%s" stroke-width="%g"/>'):format(paint, width)
  end
  local corner = draw.shape("M-61 -22V-50Q-61 -61 -50 -61H-22L-32 -49H-44Q-49 -49 -49 -44V-32Z", "#ffe08a", 2.5)
  local corners = draw.both(corner .. '<g transform="scale(1 -1)">' .. corner .. "</g>")
  return art.svg(128, 128, GOLD .. rim(draw.INK, 16) .. rim("url(#gold)", 9) .. rim("#fff4c880", 2) .. draw.at(64, 64, 1, corners),
    { border = { 46, 46, 46, 46 } })
end

local function crest()
  local wing = draw.shape("M0 -12H62Q92 -12 112 0Q92 12 62 12H0Z", "url(#gold)", 3) .. draw.line("M36 0H84", 3, "#8f5a16")
  return art.svg(232, 52, GOLD .. draw.at(116, 26, 1, draw.both(wing) .. draw.shape("M0 -23L30 0L0 23L-30 0Z", "url(#gold)", 3)
    .. draw.shape("M0 -13L17 0L0 13L-17 0Z", "#4fc3ff", 2) .. draw.patch("M0 -11L14 0H-14Z", "#fff", 0.55)))
end

local function glow(color)
  return art.svg(160, 160, draw.glow(80, 80, 80, color, 1) .. draw.glow(80, 80, 56, "#140f24", 0.7))
end

local pictures = {
  board_squares = squares(),
  board_frame = frame(),
  board_crest = crest(),
  board_table = art.svg(16, 256, draw.shade("table", "#231b4c", "#352a6c", "#2a2158") .. '<rect width="16" height="256" fill="url(#table)"/>'),
  board_ledge = art.svg(16, 20, GOLD .. ('<rect width="16" height="20" fill="%s"/><rect y="4" width="16" height="10" fill="url(#gold)"/>'):format(draw.INK)),
}
for level, color in ipairs { "#3d8bff", "#2fd0c0", "#7be04a", "#ffc92e", "#ff7a24", "#ff2e6a" } do
  pictures["glow_" .. level] = glow(color)
end
return pictures
