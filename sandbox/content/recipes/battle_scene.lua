-- The sample battlefield: a ruined terrace above a valley at dusk, with the waves' spots side by side.
--
-- A spot's ground runs away from the heroes along the world's +x, so the camera looks that way. The scenery hangs
-- under a node that is turned with the camera: there x is to the right and z is away.
local art = require "art"
local draw = require "figures.draw"
local patch, spot, line, shade, glow = draw.patch, draw.spot, draw.line, draw.shade, draw.glow

local RES_ID, SPOTS, SPOT_GAP = 61001, 3, 17
local TERRAIN_LAYER = 10
-- The eight columns of the front row then fill the screen's width, just above the board.
local EYE = { height = 9.7, distance = 27.9, pitch = 17, field_of_view = 22, viewport_bottom = 0.48 }
local EDGE = 9.5 -- Where the terrace ends.

local random, times = draw.random_from(7), draw.times

-- A picture whose left and right edges meet.
local function seamless(width, height, elements)
  return art.svg(width, height, times(3, function(i) return draw.at((i - 2) * width, 0, 1, elements) end))
end

local function box(x, y, width, height, fill, opacity, radius)
  return ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" opacity="%g"/>')
    :format(x, y, width, height, radius or 0, fill, opacity or 1)
end

local function sky()
  local stars = times(70, function()
    local size = random(0.7, 1.8)
    return spot(random(0, 1536), random(0, 190), size, size, "#fff", random(0.3, 0.9))
  end)
  local clouds = times(16, function()
    local x, y, length = random(0, 1400), random(150, 300), random(110, 260)
    return box(x, y, length, 13, "#ffc9b5", 0.35, 7) .. box(x + length * 0.25, y - 9, length * 0.5, 13, "#ffd9c9", 0.25, 7)
  end)
  return art.svg(1536, 448, shade("dusk", "#1c1850", "#43308a", "#a04f9e", "#f58a7e", "#ffcf8f", "#ffe2ab")
    .. box(0, 0, 1536, 448, "url(#dusk)") .. stars .. glow(640, 262, 250, "#ffe9b0", 0.75) .. spot(640, 262, 54, 54, "#fff6d9") .. clouds)
end

local function mountains(peaks, top, lit, fill)
  local step = 1024 / peaks
  return seamless(1024, 256, shade("rock", fill[1], fill[2]) .. times(peaks, function(i)
    local x, y, half = (i - 0.5) * step + random(-25, 25), random(top, top + 70), random(1.1, 1.6) * step
    local ridge = ("M%g %g L%g %g L%g %g L%g 256"):format(x, y, x - 10, y + 40, x + 14, y + 75, x - 20)
    return patch(("M%g 256 L%g %g L%g %g L%g %g L%g 256Z"):format(x - half, x - half * 0.3, y + 56, x, y, x + half * 0.25, y + 44, x + half), "url(#rock)")
      .. patch(ridge .. ("L%g 256 L%g %g Z"):format(x - half, x - half * 0.3, y + 56), lit, 0.22)
  end))
end

local function pine(x, y, height, fill)
  return times(4, function(tier)
    local top, half = y - height * (1.2 - tier * 0.2), height * (0.06 + tier * 0.055)
    return patch(("M%g %g l%g %g h%g Z"):format(x, top, half, height * 0.4, -2 * half), fill)
  end)
end

local function forest()
  local function row(count, y, height, fill)
    return times(count, function(i) return pine(i * 1024 / count + random(-9, 9), y + random(0, 14), random(0.6, 1) * height, fill) end)
      .. box(-1, y - 8, 1026, 256, fill)
  end
  return seamless(1024, 256, row(46, 110, 84, "#45397e") .. row(34, 170, 110, "#2c2d62"))
end

local function castle()
  local function tower(x, top, width)
    return box(x, top, width, 256, "#4a3580") .. patch(("M%g %g l%g %g l%g %g Z"):format(x - 5, top + 1, width / 2 + 5, -width * 1.5, width / 2 + 5, width * 1.5), "#3a2870")
      .. box(x + width / 2 - 3, top + 14, 6, 12, "#ffd98a", 1, 3)
  end
  return art.svg(256, 256, patch("M0 256L44 190H212L256 256Z", "#4a3580") .. box(60, 150, 136, 60, "#4a3580")
    .. tower(46, 128, 24) .. tower(82, 96, 26) .. tower(114, 58, 34) .. tower(156, 108, 22) .. tower(186, 136, 24))
end

-- Seen from above, with the far edge at the top.
local function terrace()
  local tones = { "#7d7398", "#766d93", "#847a9c", "#6f6890", "#8a7d9c" }
  local stones = times(14, function(row)
    return times(8, function(column)
      local x, y = (column - 1 + row % 2 / 2) * 128, (row - 1) * 73 + 2
      local crack = random(0, 1) < 0.22 and line(("M%g %g l12 18l-9 13l15 20"):format(x + random(20, 100), y + 3), 2, "#4d4670") or ""
      return box(x + 3, y, 122, 67, tones[math.floor(random(1, 5.99))], 1, 12) .. box(x + 10, y + 2, 108, 5, "#e8bfb0", 0.25, 3) .. crack
    end)
  end)
  local moss = times(70, function()
    local x, y = random(0, 1024), math.floor(random(0, 14)) * 73
    return times(3, function() return spot(x + random(-22, 22), y + random(-5, 5), random(8, 24), random(5, 11), "#55806e", 0.7) end)
  end)
  local light = '<linearGradient id="light" x2="0" y2="1"><stop stop-color="#ffb98a" stop-opacity=".55"/>'
    .. '<stop offset=".45" stop-color="#b06f9e" stop-opacity=".08"/><stop offset="1" stop-color="#1c1445" stop-opacity=".6"/></linearGradient>'
  local picture = seamless(1024, 1024, stones .. moss)
  picture.svg = picture.svg:gsub("^<svg[^>]*>", function(tag) return tag .. box(0, 0, 1024, 1024, "#453e68") end)
    :gsub("</svg>$", function(tag) return light .. box(0, 0, 1024, 1024, "url(#light)") .. tag end)
  return picture
end

local function hedge()
  local function bushes(count, y, fill)
    return times(count, function(i) return spot(i * 1024 / count + random(-10, 10), y + random(0, 16), random(22, 40), random(16, 30), fill) end)
  end
  local blocks = times(16, function(i)
    local top = i % 5 == 0 and 84 or i % 3 == 0 and 62 or 54
    return box(i * 64 - 64, top, 62, 116 - top, "#5d5484", 1, 5) .. box(i * 64 - 64, top, 62, 7, "#d9a3a3", 0.8, 3)
  end)
  local grass = times(90, function()
    return patch(("M%g 124 l%g %g l9 %g Z"):format(random(0, 1024), random(-6, 8), -random(14, 30), 26), "#3f7468")
  end)
  return seamless(1024, 128, bushes(26, 58, "#27495e") .. box(-1, 72, 1026, 46, "#3a3462") .. blocks .. grass)
end

local function pillar(whole)
  local top = whole and 150 or 270
  local shaft = whole and box(68, top, 56, 330, "#6d6494") or patch("M68 480V284L86 262L98 280L124 250V480Z", "#6d6494")
  local fire = glow(96, 100, 96, "#ffb454", 0.8) .. patch("M96 44Q102 74 120 88Q134 122 96 128Q58 122 72 86Q80 94 84 88Q80 64 96 44Z", "#ff8a2c")
    .. patch("M96 82Q116 108 108 122H84Q78 104 96 82Z", "#fff0a0") .. patch("M58 120H134L116 142H76Z", "#2c2550")
    .. box(56, 140, 80, 20, "#8a7ea8", 1, 4)
  return art.svg(192, 512, spot(96, 498, 76, 13, "#1c1445", 0.4) .. shaft .. box(68, top + 16, 10, 464 - top, "#e0a9a3", 0.6)
    .. box(106, top + 10, 18, 470 - top, "#443c70", 0.7) .. line(("M88 %d V470M100 %d V470"):format(top + 24, top + 24), 2, "#514a7c")
    .. box(58, 462, 76, 18, "#7d7398", 1, 4) .. box(48, 478, 96, 22, "#5d5484", 1, 4)
    .. line("M60 470Q120 440 74 400Q60 380 118 346", 4, "#3f7468")
    .. times(9, function(i) return spot(random(66, 120), 340 + i * 14, 8, 5, "#55967a") end) .. (whole and fire or ""))
end

local assets, scenery = {}, {}

local function texture(name, picture)
  local entry = art.texture(RES_ID .. "_" .. name, picture)
  entry[3].wrap = picture.tiles and "Repeat" or nil
  assets[#assets + 1] = entry
  return entry[2]
end

-- Each is drawn over those before it. Corners run counter-clockwise from the picture's lower left.
local function sheet(name, texture_name, corners, repeats)
  -- Half a texel inside, so that a picture that repeats does not bleed from its bottom into its top.
  local low, high = 0.004, 0.996
  scenery[#scenery + 1] = { name = name, components = { {
    component = "MeshRenderer",
    sorting_order = #scenery - 100,
    materials = { { main_texture = texture_name } },
    mesh = { positions = corners, uvs = { { 0, low }, { repeats, low }, { repeats, high }, { 0, high } }, sub_meshes = { { 0, 2, 1, 0, 3, 2 } } },
  } } }
end

local function upright(name, texture_name, x, y, z, width, height, repeats)
  local left, right = x - width / 2, x + width / 2
  sheet(name, texture_name, { { left, y, z }, { right, y, z }, { right, y + height, z }, { left, y + height, z } }, repeats or 1)
end

local MIDDLE, BREADTH = (SPOTS - 1) * SPOT_GAP / 2, 96

local function band(name, picture, y, z, height)
  picture.tiles = true
  upright(name, texture(name, picture), MIDDLE, y, z, BREADTH, height, BREADTH / height * picture.height / picture.width)
end

-- The camera looks down, so what is far away stands below the terrace.
upright("sky", texture("sky", sky()), MIDDLE, -34.5, 130, 112, 32)
band("far_peaks", mountains(6, 30, "#ffd0b0", { "#8a5aa8", "#e08f9e" }), -17.6, 80, 9)
band("near_peaks", mountains(5, 70, "#ffb0a0", { "#5d4296", "#a8689e" }), -11.9, 55, 7)
upright("castle", texture("castle", castle()), 2 * SPOT_GAP + 5.6, -6.8, 40, 6.5, 6.5)
band("forest", forest(), -4.3, 24, 3.6)
local ground = terrace()
ground.tiles = true
local left, right = MIDDLE - BREADTH / 2, MIDDLE + BREADTH / 2
sheet("terrace", texture("terrace", ground), { { left, 0, -13 }, { right, 0, -13 }, { right, 0, EDGE }, { left, 0, EDGE } }, BREADTH / 13)
band("wall", hedge(), -0.25, EDGE, 1.3)
local lamp, stump = texture("lamp", pillar(true)), texture("stump", pillar(false))
for i = 0, SPOTS - 1 do
  for _, side in ipairs { -1, 1 } do upright("lamp", lamp, i * SPOT_GAP + side * 6.1, -0.1, 6.5, 2.1, 5.6) end
end
for i = 0, SPOTS do upright("stump", stump, (i - 0.5) * SPOT_GAP, -0.1, -1, 2.1, 5.6) end

local function eye_at(wave) return { -EYE.distance, EYE.height, (1 - wave) * SPOT_GAP } end

local roots = { { name = "scenery", layer = TERRAIN_LAYER, rotation = { 0, 90, 0 }, children = scenery } }
local clips = {}
for wave = 1, SPOTS do
  roots[#roots + 1] = { name = "spot0" .. wave, position = { 0, 0, eye_at(wave)[3] } }
  -- The opening draws near; later clips slide over from the last spot.
  local from = wave == 1 and { -EYE.distance - 3, EYE.height + 1.6, 4 } or eye_at(wave - 1)
  clips[wave] = ("scene_%d_camera0%d"):format(RES_ID, wave - 1)
  assets[#assets + 1] = { "AnimationClip", clips[wave], {
    tracks = { { path = "", property = "position", ease = "smooth", keys = { { 0, from }, { 1.2, eye_at(wave) } } } },
  } }
end

roots[#roots + 1] = {
  name = "camera_root", position = eye_at(1), rotation = { EYE.pitch, 90, 0 },
  components = { { component = "ClipPlayer", clips = clips, play_automatically = false } },
  children = { { name = "shock_node", components = { { component = "ClipPlayer" } }, children = { {
    name = "main_camera", tag = "MainCamera",
    components = { {
      component = "Camera", field_of_view = EYE.field_of_view, background_color = "#1c1850",
      viewport = { 0, EYE.viewport_bottom, 1, 1 - EYE.viewport_bottom },
    } },
  } } } },
}

-- The stories' film cameras, off until a story switches to one: "cam1" looks over the field from above, "cam2" flies in
-- from the far spot to the first.
local function film_camera(name, position, extra)
  local components = { { component = "Camera", field_of_view = EYE.field_of_view, background_color = "#1c1850" } }
  for _, component in ipairs(extra or {}) do components[#components + 1] = component end
  return { name = name, position = position, rotation = { EYE.pitch + 12, 90, 0 }, components = components }
end
local flight = ("scene_%d_film_cam2"):format(RES_ID)
assets[#assets + 1] = { "AnimationClip", flight, {
  tracks = { { path = "", property = "position", ease = "smooth", keys = { { 0, eye_at(SPOTS) }, { 2.5, eye_at(1) } } } },
} }
roots[#roots + 1] = {
  name = "film_cameras", components = { { component = "FilmCameraNode" } },
  children = {
    film_camera("cam1", { -EYE.distance - 6, EYE.height + 6, 0 }),
    film_camera("cam2", eye_at(SPOTS), { { component = "ClipPlayer", clips = { flight }, default_clip = flight, play_automatically = false } }),
  },
}

local root = { name = "battlefield", components = { { component = "SceneInfo" } }, children = roots }
table.insert(assets, 1, { "SceneAsset", tostring(RES_ID), { roots = { root } } })
packer.bundle("shared", ("scenes/%d.ab"):format(RES_ID), assets)
