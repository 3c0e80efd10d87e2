-- All that the engine remembers between requests.
Battle = {}
Battle.__index = Battle

local function living(fighters)
  local result = {}
  for _, fighter in ipairs(fighters) do
    if fighter:is_alive() then table.insert(result, fighter) end
  end
  return result
end

-- Nil unless every id names a fighter.
local function look_up(fighters, ids)
  local result = {}
  for index, id in ipairs(ids or {}) do
    if not fighters[id] then return nil end
    result[index] = fighters[id]
  end
  return result[1] and result
end

local function battle_items(slots)
  local result = {}
  for index = 1, 4 do
    local slot = (slots or {})[index] or {}
    result[index] = { equip_id = slot.equip_id or 0, equip_num = slot.equip_num or 0 }
  end
  return result
end

-- Nil for a set-up that cannot be played.
function Battle.new(info)
  if #(info.items or {}) < #Board.POSITIONS or #(info.waves or {}) == 0 then return nil end
  local fighters, waves = {}, {}
  for _, object in ipairs(info.objs or {}) do fighters[object.id] = Fighter.new(object) end
  for index, wave in ipairs(info.waves) do
    waves[index] = { enemies = look_up(fighters, wave.enemies), is_first_hand = wave.is_first_hand }
    if not waves[index].enemies then return nil end
  end
  local heroes = look_up(fighters, info.heros)
  return heroes and setmetatable({
    fighters = fighters,
    heroes = heroes,
    waves = waves,
    wave_number = 1,
    enemies = waves[1].enemies,
    round = 0,
    cascade_step = 0,
    board = Board.new(info.items),
    random = Random.new(info.skill_random),
    drop_configs = info.drop_configs or {},
    -- The four item slots, whose counts fall as the scrolls are used.
    juanzhous = battle_items(info.juanzhous),
    drops = {},
    next_object_id = info.obj_id_start,
    first_packet_seq_id = math.max(1, info.packet_seq_id),
  }, Battle)
end

function Battle:new_object_id()
  self.next_object_id = self.next_object_id + 1
  return self.next_object_id - 1
end

function Battle:living_heroes() return living(self.heroes) end

function Battle:living_enemies() return living(self.enemies) end

function Battle:is_won() return self.wave_number == #self.waves and #self:living_enemies() == 0 end

function Battle:total_harm()
  local sum = 0
  for _, fighter in pairs(self.fighters) do
    if not fighter.is_hero then sum = sum + fighter.harm_taken end
  end
  return sum
end

-- Completes a unit with the values of both sides, from which the client decides who has won.
function Battle:unit(op, unit)
  unit.op, unit.fight_sequence_id, unit.objs_update = op, 0, {}
  for _, side in ipairs { self.heroes, self.enemies } do
    for _, fighter in ipairs(side) do
      table.insert(unit.objs_update, { id = fighter.id, hp = fighter.hp, mp = fighter.mp })
    end
  end
  return unit
end
