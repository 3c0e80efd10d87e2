-- What happens between two turns of the player's.
Turns = {}

-- Before a side acts, its burns hurt.
local function before_turn(battle, op, side)
  local effects = {}
  for _, fighter in ipairs(side) do
    local loss = fighter:buffer_value(BufferKind.LOSE_HP)
    if loss > 0 then table.insert(effects, fighter:change_hp(-loss)) end
  end
  return battle:unit(op, { op_before = { buffer_effects = effects } })
end

-- After it has acted, its buffers age.
local function after_turn(battle, op, side, after)
  after.buffer = { update_buffers = {}, remove_buffers = {} }
  for _, fighter in ipairs(side) do fighter:age_buffers(after.buffer) end
  return battle:unit(op, { op_after = after })
end

-- An enemy on a line behind the front strikes from as many rows further back, and goes back there after it struck.
local function count_down(battle, enemy)
  if enemy.c_turn - enemy.attack_line > 1 then
    enemy.c_turn = enemy.c_turn - 1
    return { fighter_aoi_id = enemy.id, skill_id = 0, c_turn = enemy.c_turn }
  end
  local attack = Skills.cast(battle, enemy, enemy.normal_skill)
  enemy.c_turn = enemy.wait_round + enemy.attack_line
  attack.c_turn = enemy.c_turn
  return attack
end

-- The client plays all skills before all attacks, and each unit carries absolute values, so they happen in that order.
local function enemy_actions(battle)
  local units, waiting = {}, {}
  local function add(use) table.insert(units, battle:unit(Op.ENEMY_SKILL, { op_skill = use })) end
  for _, enemy in ipairs(battle:living_enemies()) do
    if Skills.is_ready(battle, enemy) and #battle:living_heroes() > 0 then
      add(Skills.cast(battle, enemy, enemy.skill))
    else
      table.insert(waiting, enemy)
    end
  end
  for _, enemy in ipairs(waiting) do
    if #battle:living_heroes() > 0 then add(count_down(battle, enemy)) end
  end
  return units
end

local function play_enemy_turn(battle, reply)
  reply.enemy_before = before_turn(battle, Op.ENEMY_BEFORE, battle:living_enemies())
  reply.enemy_use_skill = enemy_actions(battle)
  local gains = {}
  for index, enemy in ipairs(battle:living_enemies()) do
    gains[index] = { id = enemy.id, add_mp = enemy:gain_mp(Rules.ENEMY_MP_PER_TURN) }
  end
  local after = { after_update = gains, zhu_updates = battle.board:age_bubbles() }
  reply.enemy_after = after_turn(battle, Op.ENEMY_AFTER, battle:living_enemies(), after)
end

local function start_player_turn(battle, reply)
  battle.round = battle.round + 1
  reply.is_next_wave = #battle:living_enemies() == 0
  if not reply.is_next_wave and #battle:living_heroes() > 0 then
    reply.my_before = before_turn(battle, Op.MY_BEFORE, battle:living_heroes())
    reply.my_before.drop = { insert_drop = Drops.place(battle) }
  end
  return reply
end

-- Nil when there is no such wave.
function Turns.start_wave(battle, number)
  local wave, reply = battle.waves[number], {}
  if not wave then return nil end
  battle.wave_number, battle.enemies, battle.round, battle.drops = number, wave.enemies, 0, {}
  if wave.is_first_hand then play_enemy_turn(battle, reply) end
  return start_player_turn(battle, reply)
end

function Turns.end_player_turn(battle)
  local reply = { my_after = after_turn(battle, Op.MY_AFTER, battle:living_heroes(), {}) }
  play_enemy_turn(battle, reply)
  return start_player_turn(battle, reply)
end

function Turns.revive(battle, skill_random)
  battle.random = Random.new(skill_random)
  for _, hero in ipairs(battle.heroes) do hero.hp, hero.mp = hero.max_hp, hero.max_mp end
  return battle:unit(Op.REVIVE, {})
end
