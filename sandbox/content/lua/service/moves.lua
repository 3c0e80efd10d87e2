-- The player's moves: every cleared piece flies up its column and strikes for the heroes of its colour.
Moves = {}

local function front_enemy(battle, column)
  local front
  for _, enemy in ipairs(battle:living_enemies()) do
    if enemy:covers(column) and (not front or enemy:row() < front:row()) then front = enemy end
  end
  return front
end

local function heroes_of(battle, color)
  local heroes = {}
  for _, hero in ipairs(battle:living_heroes()) do
    if hero.color == color then table.insert(heroes, hero) end
  end
  return heroes
end

local function strike(battle, heroes, color, target)
  local attack = 0
  for _, hero in ipairs(heroes) do attack = attack + hero:attack() end
  local factor = Rules.COLOR_FACTOR[color][target.color] or 1
  local effect = target:take_hit(attack * factor * (1 + battle.cascade_step * Rules.HARM_PER_CASCADE_STEP))
  effect.harm_type = factor > 1 and HarmShow.STRONG or factor < 1 and HarmShow.WEAK or HarmShow.COMMON
  effect.mp_change = target:gain_mp(Rules.ENEMY_MP_PER_HIT)
  return effect
end

-- A piece that finds no enemy gives more energy instead. A bubble does not fly: it gives none and passes no drop.
local function attack_with(battle, piece, drop_changes)
  local color, column = Board.color_of(piece), Board.column_of(piece.position)
  local heroes, target = heroes_of(battle, color), front_enemy(battle, column)
  local harm = { zhu_position = piece.position, target_row = 0 }
  if target then harm.target_row, harm.harms = target:row(), { strike(battle, heroes, color, target) } end
  if not Board.is_bubble(piece) then
    for _, hero in ipairs(heroes) do hero:gain_mp(target and Rules.MP_PER_HIT or Rules.MP_PER_MISS) end
    Drops.hit_column(battle, column, drop_changes)
  end
  return harm
end

local function clear(battle, unit, step)
  unit.drop, step.harms = { update_drop = {}, triggers = {} }, {}
  for _, piece in ipairs(battle.board:clear(step)) do table.insert(step.harms, attack_with(battle, piece, unit.drop)) end
end

-- Completes the client's unit. A move's closing refill clears nothing, so nothing is lost when its reply is dropped.
function Moves.check(battle, unit)
  if unit.op == Op.MY_MOVE then
    local swap = unit.op_swap
    if (swap.second or 0) ~= 0 then battle.board:swap(swap.first, swap.second) end
    battle.cascade_step = 0
    clear(battle, unit, swap)
  elseif unit.op == Op.MY_BUZI then
    battle.board:refill(unit.op_supply.supplys)
    battle.cascade_step = battle.cascade_step + 1
    clear(battle, unit, unit.op_supply)
  elseif unit.op == Op.MY_XIPAI then
    unit.op_xipai = { xipai_items = battle.board:reshuffle(battle.random) }
  else
    unit.error = { err_id = FightError.BAD_DATA }
  end
  return battle:unit(unit.op, unit)
end
