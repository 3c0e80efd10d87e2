-- Every particle effect, by the id that the game plays it under. An id that is not here shows nothing.
local looks = require "looks"
local join = looks.join

local RED, BLUE, GREEN, YELLOW, PURPLE = "#ff5238", "#38a8ff", "#4fdc4a", "#ffcf33", "#b95cff"
local GOLD, ICE, GRAY, WHITE, SAND = "#ffdf80", "#bdeeff", "#9aa0ad", "#ffffff", "#ffe3b0"
local PIECE_COLORS = { RED, BLUE, GREEN, YELLOW, PURPLE }

-- The layers of `ObjLayer`.
local UI, GROUND, FIELD, OVERLAY, BATTLE_UI = 5, 17, 25, 27, 29
-- A cell of the board in pixels, and the field in world units: x runs away from the camera, and z across.
local CELL, COLUMN, COLUMNS, FIELD_DEPTH = 132, 1.125, 8, 16.3

-- Makes a function that sizes a look and puts it on the layer. Each node lies `step` in front of the one before.
local function place(layer, default_size, step)
  return function(look, size)
    local nodes = {}
    size = size or default_size
    for i, node in ipairs(look) do
      -- A clip drives its own node, so the size goes on one around it.
      nodes[i] = {
        name = node.name, layer = layer, active = node.active, scale = { size, size, size },
        position = { 0, 0, -i * step }, children = { node },
      }
      node.name, node.active = "look", nil
    end
    return nodes
  end
end

local board, ui, overlay = place(BATTLE_UI, CELL, 20), place(UI, 200, 20), place(OVERLAY, CELL, 20)
local field = place(FIELD, 1.6, 0)  -- These turn with their fighters; at one depth they draw in order.

-- For what stands on the field by itself, turned like the ground: the camera looks along its x axis.
local function standing(look, size, height)
  return { { name = "standing", layer = FIELD, position = { 0, height or 0.7, 0 }, rotation = { 0, 90, 0 }, children = field(look, size) } }
end

local function card(look) return board(look, 200) end

-- For heroes' cards and enemies alike: wherever it plays, one half is too small or too far away to be seen.
local function body(look, color) return join(card(look(color)), field(look(color), 3.6)) end
local function flight(color) return join(board(looks.trail(color), 90), field(looks.trail(color), 1)) end

local function ground(...)
  local nodes = { ... }
  for _, node in ipairs(nodes) do node.layer = GROUND end
  return nodes
end

local templates, skill_assets = {}, {}

local function effect(ids, nodes, components)
  for _, id in ipairs(type(ids) == "table" and ids or { ids }) do
    templates[#templates + 1] = { "Template", tostring(id), { layer = nodes[1].layer, children = nodes, components = components } }
  end
end

-- One that shrinks away through the clip "<id>_scale".
local function closing_effect(id, nodes)
  local keys = { { 0, { 1, 1, 1 } }, { 0.1, { 1.2, 1.2, 1.2 } }, { 0.35, { 0, 0, 0 } } }
  skill_assets[#skill_assets + 1] = { "AnimationClip", id .. "_scale", { tracks = { { path = "", property = "scale", keys = keys } } } }
  effect(id, nodes, { { component = "ClipPlayer", clips = { id .. "_scale" } } })
end

-- Pieces

for c, color in ipairs(PIECE_COLORS) do
  effect(401001 + c * 10, board(looks.burst(color)))
  effect(401002 + c * 10, board(looks.trail(color), 110))
  effect(401003 + c * 10, board(looks.flash(color), 100))
  effect(401004 + c * 10, field(looks.trail(color), 1))
  effect(401005 + c * 10, field(looks.hit(color)))
  effect(401061 + c, board(looks.blast(color), 190))
  effect(401071 + c, board(looks.bubble(color, c)))
  effect(401076 + c, board(join(looks.ring(color), looks.sparks(color))))
  effect(401082 + c, board(join(looks.smoke(color), looks.hit(color))))
  effect(404000 + c, board(looks.trail(color), 50))
  effect(404010 + c, board(looks.trail(color), 70))
  effect(404038 + c, card(looks.aura(color)))
  effect(410170 + c, field(looks.blast(color), 2))
  effect(412141 + c, body(looks.heal, color))
end
effect(401061, board(looks.gather(GOLD), 220))
effect(401068, board(join(looks.halo(GOLD), looks.twinkle(GOLD))))
effect(401069, board(join(looks.glow(WHITE), looks.halo(WHITE))))
effect({ 401088, 404080, 404129 }, board(looks.trail(PURPLE), 80))
effect(401093, board(looks.beam(GOLD, 5.5)))
effect(401094, board(looks.burst(ICE)))
effect(401095, board(looks.twinkle(GOLD)))
effect(410052, board(looks.gather(PURPLE)))

-- The battle's panels

effect(404007, card(looks.gather(GOLD)))
effect(404010, overlay(looks.reticle(RED), 170))
effect(404016, board(join(looks.flash(GOLD), looks.sparks(GOLD)), 220))
effect(403224, card(looks.hit(GOLD)))
effect(404065, ui(looks.glow(RED), 900))
effect(404068, ui(looks.rays(GOLD), 650))
effect(404069, ui(looks.snow(GRAY, 9, 6), 120))
effect({ 404084, 404086 }, card(looks.smoke(GRAY)))
effect({ 404085, 404087 }, card(looks.burst(GRAY)))
effect({ 404095, 404381 }, card(looks.aura(GOLD)))
effect({ 404127, 404339 }, board(looks.halo(GOLD), 90))
effect(404277, board(looks.aura(PURPLE), 110))
effect({ 404278, 404279 }, overlay(looks.aura(PURPLE), 90))
effect(404275, overlay(looks.hit(RED)))
effect(404276, overlay(looks.blast(RED)))
effect(404382, card(looks.blast(GOLD)))
effect(404417, overlay(looks.hit(GOLD), 60))

-- Lessons

effect(404100, overlay(looks.arrow(GOLD)))
effect({ 404124, 404420, 404421 }, overlay(looks.halo(GOLD), 150))
effect(405035, field(looks.pointer(GOLD)))

-- The field

local function ground_grid()
  local nodes = ground(looks.mark("fx_lanes", FIELD_DEPTH, COLUMN * COLUMNS, "parent"))
  for column = 1, COLUMNS do
    nodes[#nodes + 1] = { name = tostring(column), position = { 0, 0, (COLUMNS / 2 + 0.5 - column) * COLUMN } }
  end
  return nodes
end

effect({ 405001, 402071 }, ground(looks.mark("fx_shadow", 2.4, 1.2)))
effect({ 405002, 405038 }, ground_grid())
effect({ 405003, 405033 }, ground(looks.mark("fx_corners", 3.1, COLUMN * 1.05)))
effect({ 405026, 405048 }, ground(looks.mark("fx_lane", FIELD_DEPTH, COLUMN)))
effect(405027, ground(looks.mark("fx_plate", 2.7, COLUMN * 0.96)))
effect({ 405004, 405036 }, field(looks.smoke(GRAY)))
effect(405005, standing(looks.token("coin", GOLD), 1.1))
effect(405006, standing(looks.token("gem", BLUE), 1.1))
effect(405007, standing(looks.token("crown", PURPLE), 1.1))
effect(405030, standing(looks.token("purse", GOLD)))
effect(405031, standing(looks.token("gift", BLUE)))
effect(405032, standing(looks.token("gift", PURPLE)))
effect(405060, standing(looks.token("plus", GREEN)))
effect({ 405009, 410150 }, field(looks.blast(GOLD), 3.5))
effect({ 412001, 412002 }, field(join(looks.smoke(GRAY), looks.hit(GOLD)), 2.8))
effect({ 410176, 410177, 409060, 410095 }, field(looks.burst(RED), 2.2))
effect(412003, field(looks.trail(GOLD), 2))
effect(409125, { { name = "weather", layer = FIELD, position = { 0, 0, 20 }, children = looks.snow(WHITE, 10, 10) } })
effect(411142, ui(looks.blast(PURPLE), 600))

-- Marks on an enemy, and on a hero's card

effect(405039, field(looks.countdown("moon", 6)))
effect(405040, field(looks.countdown("sun", 3)))
effect(405041, field(looks.token("sleep", BLUE)))
effect(405045, standing(join(looks.glow(RED), looks.reticle(RED)), 1.6, 1.2))
effect(405047, field(looks.daze(GOLD)))
effect(409104, field(looks.token("shield", ICE)))
effect(411135, field(looks.token("tomb", PURPLE)))
closing_effect(409058, field(looks.token("seed", GREEN)))
effect(405042, board(looks.countdown("moon", 6)))
effect(405043, board(looks.countdown("sun", 3)))
effect(405044, board(looks.token("sleep", BLUE)))
effect(409105, board(looks.token("shield", ICE)))
effect(412135, board(looks.token("tomb", PURPLE)))
closing_effect(409059, board(looks.token("seed", GREEN)))

-- What happens to a fighter

effect({ 411076, 410108 }, body(looks.heal, GREEN))
effect({ 411078, 410092, 411157, 412157 }, body(looks.raise, BLUE))
effect({ 411113, 412113 }, body(looks.lower, BLUE))
effect({ 411105, 412105, 411043, 409071, 409090 }, body(looks.hit, RED))
effect({ 411131, 412131 }, body(looks.gather, GOLD))
effect({ 411130, 412130, 411133, 412133 }, body(looks.raise, GOLD))
effect({ 411132, 412132, 411134, 412134, 411121, 412121 }, body(looks.lower, PURPLE))
effect({ 411111, 412111, 411138, 412138, 411150, 412150 }, body(looks.hit, ICE))
effect({ 411129, 412129, 409097, 409098, 409006, 409150 }, body(looks.smoke, GREEN))
effect({ 411097, 412097, 409151, 409152, 412120 }, body(looks.burst, PURPLE))
effect({ 411128, 412128 }, flight(BLUE))
effect({ 411136, 412136 }, flight(RED))

-- Skills; see skills.lua

for c, color in ipairs(PIECE_COLORS) do
  effect(420000 + c, field(join(looks.ring(WHITE), looks.blast(color)), 2.6))
  effect(420010 + c, field(looks.lifted(looks.beam(color, 5), 2), 2.2))
  effect(420020 + c, body(looks.hit, color))
  effect(420030 + c, field(looks.lifted(looks.gather(color), 0.45), 4))
  effect(420040 + c, field(looks.bolt(color, 14, 0.2), 1.5))
end
effect(420051, overlay(looks.blast(YELLOW), 420))

-- The other screens

effect({ 404025, 404053, 404056, 404057, 404067, 404074, 404160, 404446 }, ui(looks.hit(GOLD), 120))
-- The won stage's best hero: a ring that pulses round its head for as long as the ratings show.
effect(404128, ui(join(looks.halo(GOLD), looks.twinkle(GOLD)), 170))
effect({ 404049, 404059, 404073, 404076, 404078, 404135, 404157, 404262, 404416 }, ui(looks.blast(GOLD)))
-- The season's wish track, looping on each row's wish reward and on the wish card's prompt: a burst's smoke hung over
-- the rows.
effect(404424, ui(looks.twinkle(GOLD), 90))
effect({ 404075, 404077, 404264 }, ui(looks.lower(GRAY)))
-- The guide's pointer, held on the centre of the control that it names: its tip stands on the control, in the upper
-- half of a button of 60 units or more, as it bobs, whatever lies above the control.
effect({ 404089, 404136 }, ui(looks.pointer(GOLD, 0, 0.15), CELL))
-- The town's guide pointer, on the overlay over the building that it leads to.
effect(404102, ui(looks.pointer(GOLD, 0, 0.15), CELL))
effect(404161, ui(looks.trail(GOLD), 70))
-- A rune's reveal: its glow, the main runes' board, its place among them.
effect(404081, ui(looks.rays(GOLD)))
effect(404082, ui(looks.glow(BLUE), 700))
effect(404083, ui(looks.blast(GOLD), 140))
effect({ 404088, 404149, 404240, 404249, 404292, 404294 }, ui(looks.rays(GOLD)))
-- A reward revealed in its window's list, whose cells stand side by side: twinkles within the cell, over the item
-- rather than hiding it and its neighbours.
effect(404064, ui(looks.twinkle(GOLD), 110))
-- A reward cell to claim, which its window scales by 1.5: twinkles within the cell, clear of its neighbours and over
-- the item rather than hiding it.
effect(404162, ui(looks.twinkle(GOLD), 90))
effect({ 404070, 404071, 404103, 404109, 404425 }, ui(looks.halo(GOLD), 150))
-- The tower: a twinkle about the arrow to the next floors, and rays over the tower while they open.
effect(404153, ui(looks.twinkle(GOLD), 120))
effect(404143, ui(looks.rays(GOLD)))
-- The slot machine's free roll: a halo about its button while the roll costs nothing.
effect(404133, ui(looks.halo(GOLD), 220))
effect({
  404141, 404234, 404241, 404247, 404248, 404254, 404265, 404266, 404270, 404272, 404404, 404412, 404429, 404451, 404332,
}, ui(looks.twinkle(GOLD), CELL))
-- The main screen's icons twinkle about their pictures, which stand above their origins, and keep clear of the captions
-- under them: the top right bar's, of 80 units in a cell 168 high, and the adventure's, of 150 in a node 194 high.
local function raised(nodes, height)
  for _, node in ipairs(nodes) do node.position[2] = height end
  return nodes
end
effect({ 404106, 404154, 404274, 404296, 404411, 404414, 404280 }, raised(ui(looks.twinkle(GOLD), 56), 44))
-- The building teams' slots on the left bar and in the city's team window: a halo while a team stands free, turning
-- rays while it works; the second team won glows and twinkles as it flies from the screen's middle to its slot.
effect(404219, ui(looks.halo(GOLD), 110))
effect(404218, ui(looks.rays(GOLD), 110))
effect(404232, ui(join(looks.glow(GOLD), looks.twinkle(GOLD)), 140))
effect(404137, raised(ui(looks.twinkle(GOLD), 100), 22))
-- The plus card's mark on a shop cell or a pack: twinkles about the mark alone, which sits on the cell's corner, clear
-- of the next cell and of the texts above.
effect(404252, ui(looks.twinkle(GOLD), 60))
-- The plus card's picture on the card page, 160 units square: a halo about it, with twinkles over it.
effect(404403, ui(join(looks.halo(GOLD), looks.twinkle(GOLD)), 170))
-- The plus card's item in its window, some 450 units wide: twinkles spread over the card's box.
effect(404158, ui(looks.twinkle(GOLD), 420))
-- The element pool advert's backdrop: small motes rising up both sides of the card, clear of the hero's face.
local function beside(look, x)
  for _, node in ipairs(look) do node.position = { x, 0, 0 } end
  return look
end
effect(404344, ui(join(beside(looks.motes(GOLD, 0.4, 1.8, 10), -0.75), beside(looks.motes(GOLD, 0.4, 1.8, 10), 0.75)), 430))
-- A gift offer's glow on its window: motes rising up both sides of the frame, clear of the pack's items in the middle.
effect(404346, ui(join(beside(looks.motes(GOLD, 0.2, 3.6, 10), -2.25), beside(looks.motes(GOLD, 0.2, 3.6, 10), 2.25)), 200))
-- The chosen arena opponent: motes rising up both ends of its row, clear of its heroes and their levels.
effect(404347, ui(join(beside(looks.motes(GOLD, 0.15, 1.7, 10), -2.35), beside(looks.motes(GOLD, 0.15, 1.7, 10), 2.35)), 200))
-- A stage's achievement earned in its result window: motes rising along its row, 860 units wide.
effect(404114, ui(looks.motes(GOLD, 4.2, 0.45, 24)))
-- A hero's growth: the level-up's bursts, the skill-up, the breakthrough's new step and the glow of the next one.
effect({ 404422, 404449 }, ui(looks.blast(GOLD)))
effect(404423, ui(looks.halo(GOLD), 150))
-- The skill-up: its node "icon" bursts the items used, in the picture of the item, which the hero's card gives it.
local skill_up = looks.join(looks.pictures(), looks.sparks(GOLD), looks.rays(GOLD))
skill_up[1].name = "icon"
effect(404426, ui(skill_up))
effect(404450, ui(looks.twinkle(GOLD), CELL))
-- The star-sign tree: a point activated, and the glow along a line between two activated points, whose line the tree
-- stretches to the line's length.
effect(404447, ui(looks.blast(GOLD)))
templates[#templates + 1] = { "Template", "404448", { layer = UI, children = ui(looks.twinkle(GOLD), 40),
  components = { { component = "LineRenderer", materials = { "Additive" }, width_multiplier = 0.008, start_color = GOLD, end_color = GOLD } } } }
-- The adventure map: what a point is, while it waits, by its row's effect (a stage's swords, an elite stage's skull, a
-- small box's gift and a big box's purse: the map hides the point's own icon), the twinkle of an open point, the flag
-- of a done point (the elite stages' and big boxes' larger), the clouds that drift over the map, and the lines between
-- points, whose child "Line" the map stretches from a point to the next: gold from a done point, a pale one from the
-- others. The map sets their widths in world units, 0.01 to 0.05, which the lines take at three tenths.
effect(404356, ui(looks.token("swords", ICE), 150))
effect(404357, ui(looks.token("skull", RED), 170))
effect(404358, ui(looks.token("gift", GREEN), 140))
effect(404359, ui(looks.token("purse", GOLD), 170))
effect(404321, ui(looks.twinkle(GOLD), 130))
effect(404351, ui(looks.token("flag", GREEN), 140))
effect(404352, ui(looks.token("flag", GOLD), 170))
-- The clouds: a few soft, faint puffs drifting slowly up the screen, a fifth to a third of its width each.
effect(404325, ui({ { name = "glow", components = { { component = "ParticleEmitter", sprites = { "fx_glow" },
  materials = { "Alpha" }, color = WHITE, loop = true, prewarm = true, rate = 0.8, shape = "Box", box = { 4, 6, 0 },
  speed = { 0.02, 0.05 }, lifetime = { 7, 10 }, size = { 0.9, 1.5 }, alpha_over_life = { 0, 0.14, 0.14, 0 } } } } }, 400))
for _, line in ipairs({ { 404353, GOLD }, { 404355, ICE } }) do
  local id, color = line[1], line[2]
  templates[#templates + 1] = { "Template", tostring(id), { layer = UI, children = { { name = "Line", layer = UI,
    components = { { component = "LineRenderer", materials = { "Additive" }, width_multiplier = 0.05, start_width = 0.3,
      end_width = 0.3, start_color = color, end_color = color } } } } } }
end
-- A star reward that waits for its claim.
effect(404098, ui(looks.twinkle(GOLD), CELL))
-- The role's new level.
effect(404091, ui(looks.rays(GOLD)))
-- The task window's raise of the title, and the title gained.
effect(404112, ui(looks.halo(GOLD), 150))
effect(404090, ui(looks.rays(GOLD), 360))
-- The milestone to fetch and the timed reward that is ready.
effect({ 404148, 404151, 404163, 404413 }, ui(looks.twinkle(GOLD), CELL))
-- The island expeditions: a team unlocked bursts over its slot, and the like given twinkles about its button.
effect(404298, ui(looks.blast(GOLD)))
effect(404297, ui(looks.twinkle(GOLD), 200))
-- The daily tasks' strip: a halo about a box whose reward waits, and a burst over the bar of the task dealt next.
effect(404138, ui(looks.halo(GOLD), 90))
effect(404139, ui(looks.blast(GOLD), 100))
-- A day to sign: the monthly calendar's, the festival's and the sign-in window's.
effect({ 404152, 404251 }, ui(looks.twinkle(GOLD), CELL))
-- The line-up's leader, and a halo about the camp's icon of each hero of the leader's camp.
effect(404299, ui(looks.twinkle(GOLD), CELL))
effect(404300, ui(looks.halo(GOLD), 70))
-- The store's: a product's own effect on its card, and the loyal buyer's pack near its bonus.
effect({ 404383, 404384 }, ui(looks.twinkle(GOLD), CELL))

-- The town: on its buildings, in world units, where a building stands some 12 wide and deep and 10 to 20 high; they
-- face the camera, which looks down at 45 degrees along +z, and stand before the building's front, which would hide
-- them. The old town's ids share the looks of the new's.
local TOWN, FRONT = 20, -8
local on_building = place(TOWN, 12, 0.3)
local function town(look, size, height)
  return { { name = "town", layer = TOWN, position = { 0, height, FRONT }, rotation = { 45, 0, 0 }, children = on_building(look, size) } }
end
-- Building or upgrading: sparks of work rising about the scaffolding, and about the town hall a wider ring of gold.
effect({ 404097, 404227 }, town(join(looks.motes(SAND, 1, 0.8, 18), looks.twinkle(GOLD)), 12, 5))
effect({ 404115, 404228 }, town(join(looks.motes(GOLD, 1, 0.9, 24), looks.twinkle(GOLD), looks.halo(GOLD)), 18, 8))
-- Done: a burst over the building, the town hall's the larger; it plays once.
effect(404096, town(looks.blast(GOLD), 14, 5))
effect(404113, town(looks.blast(GOLD), 20, 8))
-- A market's or a mine's boosted production: a green aura, while the boost lasts.
effect({ 404159, 404229 }, town(looks.aura(GREEN), 12, 5))
-- The watch tower under attack: a red glow and a target turning over it.
effect({ 404230, 404231 }, town(join(looks.glow(RED), looks.reticle(RED)), 12, 9))
-- The next lot's open button, and a building's lock on its overlay: a halo with twinkles.
effect(404079, ui(join(looks.halo(GOLD), looks.twinkle(GOLD)), 120))
-- A move's end: a flash about each of the two buildings that traded places.
effect(404107, town(join(looks.ring(GOLD), looks.flash(GOLD)), 16, 6))
-- The airship's advert tip: a halo about its play button, and twinkles about the chest once ten adverts open it.
effect(404291, ui(looks.halo(GOLD), 150))
effect(404290, ui(looks.twinkle(GOLD), 110))

-- Summoning: the background's aura by the best quality, the cards' trails, the shake, the marks and the reveals

effect(404017, join(ui(looks.glow(BLUE), 1300), ui(looks.rays(BLUE), 900)))
effect(404018, join(ui(looks.glow(PURPLE), 1300), ui(looks.rays(PURPLE), 950)))
effect(404019, join(ui(looks.glow(GOLD), 1400), ui(looks.rays(GOLD), 1000), ui(looks.twinkle(GOLD), 500)))
effect(404050, ui(looks.trail(BLUE), 150))
effect(404051, ui(looks.trail(PURPLE), 170))
effect(404052, ui(looks.trail(GOLD), 190))
effect(404023, ui(looks.blast(GOLD), 700))
effect(404061, ui(looks.twinkle(GOLD), 180))
effect(404168, ui(looks.burst(GOLD), 220))
effect(404226, ui(looks.burst(WHITE), 200))
effect(404263, ui(join(looks.ring(GOLD), looks.sparks(GOLD)), 180))
effect(404293, ui(looks.halo(GOLD), 170))
-- The Festival pool's loop in the hall, a glow and its sparkles on the bright side of its picture, within its card; it
-- also marks an invitation reward that waits for its claim.
effect(404295, ui(join(looks.glow(GOLD), looks.twinkle(GOLD)), 240))

packer.bundle("shared", "partical/partical_common.ab", require "effect_art")
packer.bundle("shared", "partical/partical_dropitem.ab", {})
packer.bundle("shared", "partical/partical_skill.ab", skill_assets)
packer.bundle("shared", "partical/partical.ab", templates)
