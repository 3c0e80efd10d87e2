-- The looks that particle effects share. A look is a list of nodes, about one unit across; recipes/effects.lua gives
-- it a size and a layer. Those that loop say so; the others are over within a second.
local looks = {}

local WHITE = "#ffffff"
local FADE, BLINK = { 1, 1, 0.8, 0 }, { 0, 1, 1, 0 }

local function emitter(sprite, material, color, fields)
  fields.component, fields.sprites, fields.materials, fields.color = "ParticleEmitter", { "fx_" .. sprite }, { material }, color
  fields.alpha_over_life = fields.alpha_over_life or FADE
  if fields.count then fields.bursts, fields.count = { { count = fields.count } }, nil end
  for _, range in ipairs { "lifetime", "size", "speed", "spin" } do
    if type(fields[range]) == "number" then fields[range] = { fields[range], fields[range] } end
  end
  return { name = sprite, components = { fields } }
end

-- Light adds up to white where it is dense; paint keeps its colour on a bright ground.
local function light(sprite, color, fields) return emitter(sprite, "Additive", color, fields) end
local function paint(sprite, color, fields) return emitter(sprite, "Alpha", color, fields) end

local function picture(sprite, color, size, position)
  return {
    name = tostring(sprite), scale = { size, size, size }, position = position,
    components = { { component = "SpriteRenderer", sprite = "fx_" .. sprite, color = color } },
  }
end

-- The node, with one property running through the values for ever.
local function moving(node, property, seconds, values, ease)
  local keys = {}
  for i, value in ipairs(values) do keys[i] = { seconds * (i - 1) / (#values - 1), value } end
  local clip = { wrap = "Loop", tracks = { { path = "", property = property, ease = ease, keys = keys } } }
  return { name = node.name, components = { { component = "ClipPlayer", default_clip = clip } }, children = { node } }
end
local function bobbing(node, height) return moving(node, "position.y", 0.9, { 0, height, 0 }, "smooth") end
local function pulsing(node) return moving(node, "scale", 0.9, { { 1, 1, 1 }, { 1.14, 1.14, 1 }, { 1, 1, 1 } }, "smooth") end
local function turning(node, seconds) return moving(node, "rotation.z", seconds, { 0, -360 }) end

function looks.join(...)
  local nodes = {}
  for _, look in ipairs { ... } do table.move(look, 1, #look, #nodes + 1, nodes) end
  return nodes
end
local join = looks.join

-- Once

function looks.flash(color)
  return {
    paint("glow", color, { count = 1, lifetime = 0.35, size = 1.7, size_over_life = { 0.6, 1, 1.1 }, alpha_over_life = { 0.9, 0.6, 0 } }),
    light("spark", WHITE, { count = 1, lifetime = 0.2, size = 1, size_over_life = { 0.5, 1, 0.2 } }),
  }
end

function looks.ring(color)
  return { paint("ring", color, { count = 1, lifetime = 0.45, size = 1.9, size_over_life = { 0.25, 0.7, 0.9, 1 }, alpha_over_life = { 1, 0.8, 0 } }) }
end

function looks.sparks(color)
  return {
    light("ball", color, {
      count = 12, lifetime = { 0.25, 0.5 }, speed = { 2.5, 5 }, drag = 4, radius = 0.1, size = { 0.06, 0.1 }, stretch = 4,
      facing = "Flight", other_color = WHITE, size_over_life = { 1, 0.8, 0.2 },
    }),
  }
end

-- Pictures thrown out and fading, drawn in their own colours with the texture that the effect's user gives their
-- material: no sprite of their own.
function looks.pictures()
  local node = paint("picture", WHITE, {
    count = 5, lifetime = { 0.9, 1.3 }, speed = { 1.2, 2.4 }, drag = 2.5, radius = 0.1, size = { 0.28, 0.34 },
    spin = { -90, 90 }, alpha_over_life = { 1, 1, 0.8, 0 },
  })
  node.components[1].sprites = nil
  return { node }
end

function looks.shatter(color)
  return {
    paint("shard", color, {
      count = 8, lifetime = { 0.4, 0.7 }, speed = { 1.6, 3.4 }, drag = 2, radius = 0.2, gravity = { 0, -6, 0 },
      size = { 0.18, 0.34 }, rotation = { 0, 360 }, spin = { -400, 400 }, size_over_life = { 1, 0.9, 0.3 },
    }),
  }
end

function looks.burst(color) return join(looks.ring(color), looks.shatter(color), looks.flash(color)) end

function looks.hit(color) return join(looks.ring(color), looks.flash(color), looks.sparks(color)) end

function looks.smoke(color)
  return {
    paint("ball", color, {
      count = 10, lifetime = { 0.5, 0.9 }, speed = { 0.6, 1.4 }, drag = 3, radius = 0.2, gravity = { 0, 0.8, 0 },
      size = { 0.4, 0.7 }, size_over_life = { 0.5, 1, 1.2 }, alpha_over_life = { 0.7, 0.45, 0 },
    }),
  }
end

function looks.blast(color)
  local rays = light("rays", color, { count = 1, lifetime = 0.6, size = 3, spin = 60, size_over_life = { 0.3, 0.9, 1 } })
  return join(looks.smoke(color), { rays }, looks.burst(color), looks.sparks(color))
end

-- A ring closes in, and ends in a flash.
function looks.gather(color)
  return {
    light("ring", color, { rate = 9, duration = 0.35, lifetime = 0.3, size = 2, size_over_life = { 1, 0.1 }, alpha_over_life = BLINK }),
    light("glow", color, { count = 1, lifetime = 0.8, size = 1.8, alpha_over_life = BLINK }),
    light("spark", WHITE, { start_delay = 0.3, count = 1, lifetime = 0.35, size = 1.4, spin = 120, size_over_life = { 0.2, 1, 0 } }),
  }
end

local function drift(sprite, color, turn)
  return {
    light("glow", color, { count = 1, lifetime = 0.9, size = 1.7, alpha_over_life = { 0, 0.7, 0.4, 0 } }),
    paint(sprite, color, {
      count = 3, rate = 18, duration = 0.5, shape = "Box", box = { 0.9, 0.6, 0 }, lifetime = 0.5, size = { 0.22, 0.36 },
      speed = turn == 0 and { 0.6, 1.1 } or { -1.1, -0.6 }, rotation = { turn, turn }, alpha_over_life = BLINK,
    }),
  }
end
function looks.heal(color) return drift("plus", color, 0) end
function looks.raise(color) return drift("chevron", color, 0) end
function looks.lower(color) return drift("chevron", color, 180) end

-- A line of light through the origin, `length` units high.
function looks.beam(color, length)
  local function bar(make, sprite, tint, width)
    return make(sprite, tint, { count = 1, lifetime = 0.5, size = width, stretch = length * 1.3 / width, alpha_over_life = { 1, 0.9, 0 } })
  end
  return {
    bar(paint, "glow", color, 1.8), bar(light, "ball", color, 0.7), bar(light, "spark", WHITE, 1.2),
    light("spark", WHITE, {
      count = 22, shape = "Box", box = { 0.8, length, 0 }, spread = 180, speed = { 0.3, 1.4 }, lifetime = { 0.4, 0.8 },
      size = { 0.15, 0.4 }, other_color = color, size_over_life = { 1, 0 },
    }),
  }
end

-- Children "1" to `count`, of which the game shows one.
function looks.digits(count, size, position)
  local nodes = {}
  for digit = 1, count do
    nodes[digit] = picture(digit, WHITE, size, position)
    nodes[digit].active = digit == count
  end
  return nodes
end

function looks.countdown(icon, count) return join({ picture(icon, WHITE, 1) }, looks.digits(count, 0.6, { 0.35, -0.3 })) end

-- Loops

function looks.twinkle(color)
  return {
    light("spark", WHITE, {
      loop = true, prewarm = true, rate = 7, radius = 0.5, lifetime = 0.6, size = { 0.2, 0.42 }, other_color = color,
      size_over_life = { 0, 1, 0 },
    }),
  }
end

function looks.glow(color)
  return { light("glow", color, { loop = true, prewarm = true, rate = 2, lifetime = 1, size = 1.6, alpha_over_life = { 0, 0.55, 0 } }) }
end

-- Streaks of light that rise over a box `width` by `height` wide, `rate` a second.
function looks.motes(color, width, height, rate)
  return {
    light("ball", color, {
      loop = true, prewarm = true, rate = rate or 16, shape = "Box", box = { width or 0.95, height or 0.8, 0 },
      speed = { 0.3, 0.7 }, lifetime = 0.8, size = { 0.04, 0.08 }, stretch = 3, other_color = WHITE,
      alpha_over_life = BLINK,
    }),
  }
end

function looks.aura(color) return join(looks.glow(color), looks.motes(color)) end

function looks.halo(color)
  return { light("ring", color, { loop = true, count = 1, duration = 0.45, lifetime = 0.9, size = 1.35, size_over_life = { 0.7, 1 }, alpha_over_life = BLINK }) }
end

function looks.rays(color) return join({ turning(picture("rays", color, 1.5), 12) }, looks.twinkle(color)) end

-- A ball that leaves a tail where it flies.
function looks.trail(color)
  local function head(make, sprite, tint, size)
    return make(sprite, tint, { count = 1, lifetime = 1e6, size = size })
  end
  return {
    paint("ball", color, {
      loop = true, world_space = true, rate = 90, radius = 0.06, lifetime = 0.22, size = 0.6,
      size_over_life = { 1, 0.2 }, alpha_over_life = { 0.6, 0 },
    }),
    light("spark", WHITE, {
      loop = true, world_space = true, rate = 25, radius = 0.25, speed = { 0.2, 0.7 }, lifetime = 0.35, size = { 0.14, 0.3 },
      other_color = color, size_over_life = { 1, 0 },
    }),
    head(paint, "glow", color, 1.4), head(paint, "ball", color, 0.75), head(light, "glow", "#ffffffa0", 0.5),
  }
end

function looks.lifted(look, height) return { { name = "lifted", position = { 0, height, 0 }, children = look } } end

-- A trail that flies `distance` along z, once.
function looks.bolt(color, distance, seconds)
  local clip = { tracks = {
    { path = "ball", property = "position.z", keys = { { 0, 0 }, { seconds, distance } } },
    { path = "ball", property = "active", keys = { { 0, 1 }, { seconds, 1 }, { seconds + 0.01, 0 } } },
  } }
  local ball = { name = "ball", children = looks.trail(color) }
  return { { name = "bolt", components = { { component = "ClipPlayer", default_clip = clip } }, children = { ball } } }
end

-- The shape of its colour in the middle, and the rounds it has left at the side.
function looks.bubble(color, number)
  return join({ pulsing(picture("bubble", color, 0.85)), pulsing(picture("mark" .. number, "#ffffffd0", 0.5)),
    pulsing(picture("shine", WHITE, 0.85)) }, looks.digits(3, 0.42, { 0.25, -0.24 }))
end

function looks.token(icon, color) return join(looks.glow(color), { bobbing(picture(icon, WHITE, 0.8), 0.1) }) end

function looks.reticle(color) return { pulsing(turning(picture("reticle", color, 1), 6)) } end

-- Points up from the origin.
function looks.arrow(color) return { bobbing(picture("arrow", color, 0.8, { 0, 0.25 }), 0.5) } end

-- Points down at the origin, or at a point `lift` below its tip, so that it stands clear of what lies there.
-- An arrow pointing down at the origin, its tip `lift` above it, bobbing `bob` upwards (0.3 by default).
function looks.pointer(color, lift, bob)
  local arrow = picture("arrow", color, 0.8, { 0, 0.4 + (lift or 0) })
  arrow.rotation = { 0, 0, 180 }
  return { bobbing(arrow, bob or 0.3) }
end

function looks.daze(color)
  return { light("spark", color, { loop = true, prewarm = true, rate = 9, shape = "Box", box = { 1, 0.2, 0 }, lifetime = 0.7, size = 0.45, spin = 200, size_over_life = { 0, 1, 0 } }) }
end

function looks.snow(color, width, height)
  return {
    paint("glow", color, {
      loop = true, prewarm = true, duration = 4, rate = 25, shape = "Box", box = { width, height, 0 }, spread = 30,
      speed = { -1.2, -0.6 }, lifetime = 4, size = { 0.08, 0.2 }, alpha_over_life = BLINK,
    }),
  }
end

-- A mark that lies flat, `depth` units along x and `width` along z.
function looks.mark(material, depth, width, name)
  return {
    name = name or "Plane", position = { 0, 0.02, 0 }, rotation = { 90, 0, 0 }, scale = { depth, width, 1 },
    components = { { component = "MeshRenderer", mesh = "Quad", materials = { material } } },
  }
end

return looks
