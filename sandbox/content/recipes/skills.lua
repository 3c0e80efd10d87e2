-- How skills are presented: a timeline for each figure and kind of skill, the cut-ins, and the battle's shared clips.
local cut_in = require "cut_in"
local t = require "timeline"

local assets = cut_in.assets()

local function template(name, commands) assets[#assets + 1] = { "Template", name, { children = commands } } end

-- By colour, as in effects.lua.
local COLORS = { "#ff5238", "#38a8ff", "#4fdc4a", "#ffcf33", "#b95cff" }
local HIT_SOUNDS = { "hit_fire", "hit_water", "hit_wood", "hit_light", "hit_dark" }
local FLARE, PILLAR, IMPACT, CHARGE, BOLT = 420000, 420010, 420020, 420030, 420040
local SUNBURST, HEAL, RAISE = 420051, 411076, 411130
local SHADE = 0.6

-- What a skill does, from the moment that it is let go.

local function strike(color)
  return {
    t.particle(0, "on_world_effector_pos", PILLAR + color),
    t.sound(0.15, HIT_SOUNDS[color]),
    t.hit(0.15, { effect_id = IMPACT + color, effect_height = 0.5, shock_camera = true, shock_object = true }),
  }
end

local function bless(effect_id) return { t.sound(0, "mana_full"), t.hit(0.05, { effect_id = effect_id, target_type = "friend_" }) } end

local function sunburst()
  return { t.sound(0, "match_5_01"), t.particle(0, "on_ui_screen_center", SUNBURST), t.special(0.15, "change_grid_item") }
end

-- Enemies. None of the sample figures has a weapon to lose, so each timeline serves both ways.

local function enemy_template(res_id, kind, commands)
  template(res_id .. "_" .. kind, commands)
  template(res_id .. "_noweapon_" .. kind, commands)
end

local function plain_attack(res_id, color)
  enemy_template(res_id, "normal", {
    t.animation(0, "attack"),
    t.particle(0.3, "from_3d_to_ui_effector", BOLT + color),
    t.sound(0.45, HIT_SOUNDS[color]),
    t.hit(0.45, { is_pve = false, effect_id = IMPACT + color }),
    t.finish(0.85),
  })
end

local function enemy_skill(res_id, color, release)
  enemy_template(res_id, "evp", {
    t.shade(0, 0, SHADE), t.highlight(0, true),
    t.focus(0, { duration = 0.4, offset_y = 0.45, angle_x = 8, distance = 24 }),
    t.sound(0.15, "skill_cast"), t.animation(0.15, "skill"), t.particle(0.15, "on_world_attack_pos", CHARGE + color),
    t.camera_clip(0.7, "camera_rumble"),
    t.focus(1.1, { focus = false, duration = 0.25 }),
    t.particle(1.25, "from_3d_to_ui_effector", BOLT + color),
    t.group(1.3, release),
    t.shade(2, SHADE, 0), t.highlight(2.2, false),
  })
end

for color = 1, 5 do plain_attack(12100 + color, color) end
plain_attack(12201, 5)
enemy_skill(12201, 5, strike(5))
-- The season bosses of the three difficulties, and the guild's new bosses on the same models, cast theirs as the
-- world boss does.
for color = 1, 3 do enemy_skill(12100 + color, color, strike(color)) end
-- The rare guild boss, whose middle voice fights.
plain_attack(21061, 2)
enemy_skill(21061, 2, strike(2))

-- Heroes, each in its colour. They are also the enemies of battles between players.

local RELEASES = { strike(1), bless(HEAL), bless(RAISE), sunburst(), strike(5) }
local heroes, hero_ids = require "figures.heroes", {}
for res_id in pairs(heroes) do hero_ids[#hero_ids + 1] = res_id end
table.sort(hero_ids)
for _, res_id in ipairs(hero_ids) do
  local color = heroes[res_id].color
  local release = RELEASES[color]
  local room = "cutin_" .. res_id
  assets[#assets + 1] = { "Template", room, cut_in.room(res_id, COLORS[color], FLARE + color) }
  template(res_id .. "_pve", {
    t.shade(0, 0, SHADE), t.highlight(0, true),
    t.cut_in(0, { cutin_name = room, duration = cut_in.SECONDS, rt_disappear_duration = 0.2 }),
    t.group(cut_in.SECONDS, {
      t.card_clip(0.05, "hero_ui_attack"),
      t.group(0.25, release),
      t.shade(1, SHADE, 0), t.highlight(1.2, false), t.finish(1.2),
    }),
  })
  plain_attack(res_id, color)
  enemy_skill(res_id, color, release)
end

-- The battle's scrolls, which no figure casts: by the `effect` of their items' rows.
template("scroll_flame", { t.sound(0, "skill_cast"), t.group(0.1, strike(1)), t.finish(0.8) })
template("scroll_tide", { t.group(0, bless(HEAL)), t.finish(0.8) })

-- The room of the windows that show a hero's model: a camera, and the place "one" where the model stands.
assets[#assets + 1] = { "Template", "hero_room", { layer = 20, children = {
  { name = "camera", position = { 0, 1.2, -6 }, components = { { component = "Camera", orthographic = true } } },
  { name = "one", position = { 0, -1.4, 0 }, scale = { 2, 2, 2 } },
} } }

-- The room of a stage's entry window where its boss stands: a camera, and the place "one" for the boss's model.
assets[#assets + 1] = { "Template", "tollgate_room", { layer = 20, children = {
  { name = "camera", position = { 0, 1.1, -7 }, components = { { component = "Camera", orthographic = true, orthographic_size = 1.6 } } },
  { name = "one", position = { 0, 0, 0 } },
} } }

-- The room of the bosses' windows: a camera, a node per model id of a boss of one model, the groups 21050 and 21060
-- of three models each under their own ids, and the places of one, two or three monsters side by side.
do
  local function at(name, x, children) return { name = name, position = { x, -0.8, 0 }, children = children } end
  local function row(name, ids)
    local places = {}
    -- Three stand closer than two, so that the outer ones stay in the camera's view.
    local gap = #ids == 3 and 1.6 or 2.2
    for i, id in ipairs(ids) do places[i] = at(id, (i - (#ids + 1) / 2) * gap) end
    return { name = name, children = places }
  end
  local children = {
    { name = "camera", position = { 0, 1.2, -8 }, components = { { component = "Camera", orthographic = true, orthographic_size = 2.4 } } },
    at("one", 0), at("12201", 0), at("12101", 0), at("12102", 0), at("12103", 0),
    row("two", { "node1", "node2" }), row("three", { "node1", "node2", "node3" }),
    row("21050", { "21050", "21051", "21052" }), row("21060", { "21060", "21061", "21062" }),
  }
  assets[#assets + 1] = { "Template", "boss_room", { layer = 20, children = children } }
end

-- Clips. Each ends where it began.

local function clip(name, ...) assets[#assets + 1] = { "AnimationClip", name, { tracks = { ... } } } end

local function track(property, keys) return { path = "", property = property, ease = "smooth", keys = keys } end

local function shake(property, amount, seconds, swings)
  local keys = { { 0, 0 } }
  for i = 1, swings do keys[i + 1] = { seconds * i / (swings + 1), amount * (i % 2 * 2 - 1) * (1 - (i - 1) / swings) } end
  keys[#keys + 1] = { seconds, 0 }
  return track(property, keys)
end

local function hop(height, seconds) return track("anchored_position.y", { { 0, 0 }, { seconds * 0.35, height }, { seconds, 0 } }) end

clip("camera_shock", shake("position.y", 0.16, 0.25, 5), shake("position.x", 0.08, 0.25, 4))
clip("camera_rumble", shake("position.y", 0.1, 0.4, 10), shake("position.x", 0.08, 0.4, 7))
clip("camera_shock_dead", shake("position.y", 0.25, 0.9, 16), shake("position.x", 0.18, 0.9, 11))
clip("enemy_shock_normal", shake("position.x", 0.12, 0.15, 3))
clip("enemy_shock_skill", shake("position.x", 0.3, 0.3, 6))
clip("boss_dead", shake("position.x", 0.35, 1.1, 22), shake("rotation.z", 5, 1.1, 9))
clip("hero_ui_attack", hop(70, 0.4))
clip("hero_ui_attack2", hop(26, 0.25))
clip("hero_ui_hit_shock", shake("anchored_position.x", 14, 0.25, 5))
clip("ui_shock", shake("anchored_position.y", 10, 0.2, 4))
for _, name in ipairs { "shicong_ui_anim", "shicong_sc_anim" } do
  clip(name, track("scale", { { 0, { 1, 1, 1 } }, { 0.12, { 1.6, 1.6, 1 } }, { 0.35, { 1, 1, 1 } } }))
end

packer.bundle("private", "data/skill_config.ab", assets)
