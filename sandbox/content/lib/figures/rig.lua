-- Makes a skeleton model of a figure. It is drawn with its feet at (0, 0) and y pointing down, 100 pixels to the unit:
--
--     { body = part, limb = part, tail = part, face = { y =, size =, iris =, ... }, hovers = true }
--     part = { box = { left, top, right, bottom }, joint = { x, y }, elements... }
--
-- The limb is the right-hand one of a pair, in front of the body unless it is `behind`. Only the body is required.
local art = require "art"
local draw = require "figures.draw"

local rig = {}

local OBJECT_LAYER = 20
local MOODS = { "calm", "blink", "fierce", "hurt" }

local function eye(face, mood)
  if mood == "blink" then return draw.line("M16 2Q34 14 54 -2", 6, face.lines) end
  if mood == "hurt" then return draw.line("M52 -14L20 0L52 12", 7, face.lines) end
  local lid = mood == "fierce" and -2 or -12
  return draw.shape(("M14 %d L56 -22Q62 20 34 20Q14 20 14 %d Z"):format(lid, lid), face.white or "#fffaf0", 4.5)
    .. draw.spot(33, 4, 12, 13.5, face.iris) .. draw.spot(32, 5, 5.5, 9, draw.INK) .. draw.spot(38, -1, 3.5, 3.5, "#fff")
    .. draw.line(("M10 %d L60 -25"):format(lid), 7, face.lines)
end

local function mouth(face, mood)
  local fang = draw.shape("M12 2L18 18L25 0Z", "#fff", 3)
  if mood == "hurt" then return draw.oval(0, 12, 13, 11, "#5a1230", 4) end
  if mood ~= "fierce" then
    return draw.shape("M-32 -4Q0 8 32 -4Q24 20 0 20Q-24 20 -32 -4Z", "#5a1230", 4) .. (face.fangs and draw.both(fang) or "")
  end
  return draw.shape("M-36 -4Q0 4 36 -4Q32 40 0 40Q-32 40 -36 -4Z", "#5a1230", 4) .. draw.spot(0, 29, 17, 8, "#f0627e")
    .. (face.fangs and draw.both(fang) or "")
end

local function face_elements(face, mood)
  if face.draw then return draw.at(0, face.y, face.size, face.draw(mood)) end
  return draw.at(0, face.y, face.size, draw.both(eye(face, mood)) .. draw.at(0, face.mouth or 36, 1, mouth(face, mood)))
end

-- Keys that swing about `rest` once in `time`.
local function swing(time, amount, rest)
  rest = rest or 0
  return { { 0, rest - amount }, { time / 2, rest + amount }, { time, rest - amount } }
end

local function keys(times, values)
  local list = {}
  for i, time in ipairs(times) do list[i] = { time, values[i] } end
  return list
end

local function motion(figure, body, limb, moods)
  local bones = { body = body }
  if figure.limb then bones.limb_right, bones.limb_left = { rotation = limb }, { rotation = limb } end
  if figure.tail then bones.tail = { rotation = limb } end
  return { ease = "smooth", bones = bones, slots = figure.face and moods and { face = { attachment = moods } } or nil }
end

local function animations(figure)
  local breath, flap = { 0, 0.6, 1.2, 1.8, 2.4 }, figure.hovers and 16 or 5
  local bob = figure.hovers and 16 or 0
  local all = {
    idle = motion(figure, {
      y = keys(breath, { 0, bob, 0, bob, 0 }),
      scale_x = keys(breath, { 1.02, 0.985, 1.02, 0.985, 1.02 }),
      scale_y = keys(breath, { 0.98, 1.025, 0.98, 1.025, 0.98 }),
    }, keys(breath, { flap, -flap, flap, -flap, flap }), { { 0, "calm" }, { 2, "blink" }, { 2.14, "calm" } }),
    walk = motion(figure, { y = keys({ 0, 0.15, 0.3, 0.45, 0.6 }, { 0, 22, 0, 22, 0 }), rotation = swing(0.6, 5) }, swing(0.6, 18)),
  }
  local leap = { 0, 0.15, 0.3, 0.45, 0.6 }
  all.back = motion(figure, { y = keys(leap, { 0, 0, 70, 0, 0 }), scale_y = keys(leap, { 1, 0.82, 1.12, 0.88, 1 }) },
    keys(leap, { 0, -15, 45, -10, 0 }))
  local flinch = { 0, 0.08, 0.22, 0.45 }
  all.hurt = motion(figure, {
    rotation = keys(flinch, { 0, 9, -5, 0 }),
    scale_x = keys(flinch, { 1, 1.12, 0.96, 1 }),
    scale_y = keys(flinch, { 1, 0.86, 1.04, 1 }),
  }, keys(flinch, { 0, 35, -10, 0 }), { { 0, "hurt" }, { 0.4, "calm" } })
  local lunge = { 0, 0.25, 0.4, 0.55, 0.85 }
  all.attack = motion(figure, {
    y = keys(lunge, { 0, 45, -55, -45, 0 }),
    scale_x = keys(lunge, { 1, 0.92, 1.32, 1.26, 1 }),
    scale_y = keys(lunge, { 1, 1.08, 1.2, 1.24, 1 }),
  }, keys(lunge, { 0, 70, -35, -25, 0 }), { { 0, "fierce" }, { 0.75, "calm" } })
  local roar = { 0, 0.35, 0.55, 0.7, 0.85, 1, 1.4 }
  all.skill = motion(figure, {
    rotation = keys(roar, { 0, 0, 3, -3, 3, -3, 0 }),
    scale_x = keys(roar, { 1, 1.08, 1.18, 1.2, 1.18, 1.2, 1 }),
    scale_y = keys(roar, { 1, 0.86, 1.24, 1.2, 1.24, 1.2, 1 }),
  }, keys(roar, { 0, -20, 65, 55, 65, 55, 0 }), { { 0, "blink" }, { 0.4, "fierce" }, { 1.3, "calm" } })

  -- None of the sample figures carries an item, so they move the same without one.
  for _, name in ipairs { "idle", "walk", "back", "attack", "skill" } do all[name .. "2"] = all[name] end
  all.skill1 = all.skill
  return all
end

local function skeleton(figure, prefix)
  local pictures, slots = {}, {}
  local bones = { { name = "root" }, { name = "body", parent = "root" } }
  local function slot(bone, part_name)
    local part = figure[part_name]
    pictures[prefix .. part_name] = draw.crop(part.box, table.concat(part), part.joint or { 0, 0 })
    slots[#slots + 1] = { name = bone, bone = bone, attachments = { [part_name] = { sprite = prefix .. part_name } } }
  end
  local function jointed(bone, parent, part_name)
    local joint = figure[part_name].joint
    bones[#bones + 1] = { name = bone, parent = parent, position = { joint[1], -joint[2] } }
    slot(bone, part_name)
  end
  local function limbs()
    bones[#bones + 1] = { name = "mirror", parent = "body", scale = { -1, 1 } }
    jointed("limb_right", "body", "limb")
    jointed("limb_left", "mirror", "limb")
  end

  if figure.tail then jointed("tail", "body", "tail") end
  if figure.limb and figure.limb.behind then limbs() end
  slot("body", "body")
  if figure.face then
    local face, looks = figure.face, {}
    local box = { -72 * face.size, face.y - 40 * face.size, 72 * face.size, face.y + 104 * face.size }
    for _, mood in ipairs(MOODS) do
      pictures[prefix .. mood] = draw.crop(box, face_elements(face, mood), { 0, 0 })
      looks[mood] = { sprite = prefix .. mood }
    end
    slots[#slots + 1] = { name = "face", bone = "body", attachments = looks, attachment = "calm" }
  end
  if figure.limb and not figure.limb.behind then limbs() end
  return { bones = bones, slots = slots, animations = animations(figure) }, pictures
end

-- The assets of the model's bundle.
function rig.model(res_id, figure)
  local prefix, height = res_id .. "_", -figure.body.box[2] / 100
  local data, pictures = skeleton(figure, prefix)
  local assets = art.atlas(prefix .. "atlas", pictures)
  table.insert(assets, 1, { "Template", tostring(res_id), { layer = OBJECT_LAYER, components = {
    { component = "SkeletonRenderer", data = prefix .. "skeleton", first_animation = "idle",
      materials = { { shader_name = "SM/SkelRole" } } },
    { component = "BoxCollider", center = { 0, height / 2, 0 }, size = { 2, height, 0.2 } },
  } } })
  assets[#assets + 1] = { "SkeletonData", prefix .. "skeleton", data }
  return assets
end

-- A square picture of the figure's `portrait` box.
function rig.portrait(figure, size)
  local behind = figure.limb and figure.limb.behind and draw.both(table.concat(figure.limb)) or ""
  local elements = behind .. table.concat(figure.body) .. face_elements(figure.face, "calm")
  return draw.crop(figure.portrait, elements, nil, size / (figure.portrait[3] - figure.portrait[1]))
end

-- A square picture of the whole figure, its tail and both limbs with it, standing on the square's foot with a margin
-- all round.
function rig.picture(figure, size)
  local left, top, right = figure.body.box[1], figure.body.box[2], figure.body.box[3]
  local function enclose(box, mirrored)
    left, top, right = math.min(left, box[1], mirrored and -box[3] or box[1]), math.min(top, box[2]),
      math.max(right, box[3], mirrored and -box[1] or box[3])
  end
  if figure.tail then enclose(figure.tail.box) end
  if figure.limb then enclose(figure.limb.box, true) end
  local margin = 16
  local side = math.max(right - left, figure.body.box[4] - top) + 2 * margin
  local middle = (left + right) / 2
  local bottom = figure.body.box[4] + margin
  local box = { middle - side / 2, bottom - side, middle + side / 2, bottom }
  local limbs = figure.limb and draw.both(table.concat(figure.limb)) or ""
  local elements = (figure.tail and table.concat(figure.tail) or "") .. (figure.limb and figure.limb.behind and limbs or "")
    .. table.concat(figure.body) .. (figure.face and face_elements(figure.face, "calm") or "")
    .. (figure.limb and not figure.limb.behind and limbs or "")
  return draw.crop(box, elements, nil, size / side)
end

return rig
