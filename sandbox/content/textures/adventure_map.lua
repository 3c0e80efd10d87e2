-- The adventure maps' ground ("adventure_map" and the map id), drawn at three tenths of the map's units: meadows, a
-- river, woods and hills, kept clear of the points that the map's layout places on it.
local art = require "art"
local draw = require "figures.draw"

local W, H = 720, 1080

local function trees(places)
  local parts = {}
  for i, at in ipairs(places) do parts[i] = art.glyph(i % 3 == 0 and "🌳" or "🌲", at[1], at[2], at[3] or 70) end
  return table.concat(parts)
end

local ground = '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4f8a4a"/>'
  .. '<stop offset="1" stop-color="#2f6440"/></linearGradient>'
  .. '<radialGradient id="edge" r="0.75"><stop offset="0.7" stop-color="#000" stop-opacity="0"/>'
  .. '<stop offset="1" stop-color="#000" stop-opacity="0.35"/></radialGradient></defs>'
  .. ('<rect width="%d" height="%d" fill="url(#g)"/>'):format(W, H)
  .. draw.spot(200, 560, 170, 110, "#6aa65a", 0.55) .. draw.spot(540, 700, 150, 120, "#6aa65a", 0.45)
  .. draw.spot(360, 220, 200, 90, "#6aa65a", 0.4) .. draw.spot(150, 880, 140, 80, "#7ab866", 0.45)
  .. draw.spot(600, 470, 110, 70, "#c8b06a", 0.35)

local river = "M410 -20C330 200 440 330 385 480S300 700 385 860S485 1000 440 1100"
local water = draw.line(river, 54, "#2f6f96") .. draw.line(river, 34, "#4a96c0") .. draw.line(river, 8, "#9fd4ec")

local hills = draw.oval(90, 1010, 120, 60, "#5f7f46", 0) .. draw.oval(200, 1040, 110, 50, "#6f8f50", 0)
  .. art.glyph("⛰️", 110, 70, 130) .. art.glyph("⛰️", 200, 40, 90)

local woods = trees {
  { 600, 800 }, { 650, 860 }, { 570, 900, 80 }, { 660, 960 }, { 600, 1010, 60 },
  { 50, 250 }, { 90, 310, 60 }, { 40, 370 }, { 660, 330 }, { 690, 250, 60 },
  { 320, 470, 60 }, { 40, 560, 60 }, { 690, 620, 60 }, { 520, 40, 60 }, { 420, 1050, 60 },
}

return { adventure_map1 = art.svg(W, H, ground .. water .. hills .. woods
  .. ('<rect width="%d" height="%d" fill="url(#edge)"/>'):format(W, H)) }
