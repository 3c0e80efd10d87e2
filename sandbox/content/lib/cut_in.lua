-- A hero's cut-in: a band in the hero's colour sweeps across the screen, and the hero strikes a pose on it.
local art = require "art"

local cut_in = { SECONDS = 1.05 }

local OBJECT_LAYER = 20
local TILT = { 0, 0, 7 }

local function band()
  local streaks = {}
  for i = 1, 26 do
    streaks[i] = ('<rect x="%d" y="%d" width="%d" height="%d" rx="2"/>'):format(i * 197 % 560 - 60, 14 + i * 89 % 226, 60 + i * 53 % 130, 1 + i % 3)
  end
  return art.svg(512, 256, [[
    <linearGradient id="depth" x2="0" y2="1">
      <stop stop-color="#222"/><stop offset=".5" stop-color="#c8c8c8"/><stop offset="1" stop-color="#222"/>
    </linearGradient>
    <rect width="512" height="256" fill="url(#depth)"/><g fill="#fff" opacity=".6">]] .. table.concat(streaks) .. "</g>",
    { pixels_per_unit = 64 })
end

local function rail()
  return art.svg(512, 32, [[<rect width="512" height="32" fill="#1b1230"/>
    <g fill="#ffdf80"><rect width="512" height="4"/><rect y="29" width="512" height="3"/></g>]], { pixels_per_unit = 64 })
end

local function sprite(name, picture, color, position, scale)
  return { name = name, position = position, scale = scale, components = { { component = "SpriteRenderer", sprite = picture, color = color } } }
end

-- What all rooms share.
function cut_in.assets()
  local assets = art.atlas("cut_in_atlas", { cut_in_band = band(), cut_in_rail = rail() })
  assets[#assets + 1] = { "AnimationClip", "cut_in_sweep", { tracks = {
    { path = "", property = "scale.y", ease = "smooth", keys = { { 0, 0.05 }, { 0.14, 1 } } },
    { path = "band", property = "position.x", keys = { { 0, 1.6 }, { 1.6, -1.6 } } },
    { path = "hero", property = "position.x", ease = "smooth", keys = { { 0, -5 }, { 0.22, -0.15 }, { 1.6, 0.25 } } },
  } } }
  return assets
end

function cut_in.room(res_id, color, effect_id)
  local stage = {
    name = "stage", position = { 0, 0.9, 10 }, rotation = TILT,
    components = { { component = "ClipPlayer", default_clip = "cut_in_sweep" } },
    children = {
      sprite("band", "cut_in_band", color, { 0, 0, 4 }, { 1.6, 1, 1 }),
      sprite("top", "cut_in_rail", "#ffffff", { 0, 2, 3 }, { 1.6, 0.5, 1 }),
      { name = "hero", position = { 0, -2, 0 }, components = { { component = "CutInRole", res_id = res_id, scale = 1.05, delay = 0.05 } } },
      sprite("bottom", "cut_in_rail", "#ffffff", { 0, -2.1, -2 }, { 1.6, 1, 1 }),
    },
  }
  return { layer = OBJECT_LAYER, children = {
    { name = "camera", components = { { component = "Camera", orthographic = true }, { component = "CutInCamera" } } },
    stage,
    { name = "flare", position = { 0, 1.2, 12 }, components = { { component = "CutInEffect", effect_id = effect_id, delay = 0.5 } } },
  } }
end

return cut_in
