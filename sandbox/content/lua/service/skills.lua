-- Skills of both sides, as their `SkillDetail` rows describe them.
Skills = {}

local Kind = { HARM = 1, HEAL = 2, BUFFER = 3, BONUS_PIECES = 4 }
local CHANGE_PIECE = 1

local function choose_targets(battle, caster, skill, chosen_id)
  local at_heroes = caster.is_hero == (skill.target_zhenying == Side.OWN)
  local side = at_heroes and battle:living_heroes() or battle:living_enemies()
  if skill.target_rand_type == Targeting.ALL then return side end
  if skill.target_rand_type == Targeting.RANDOM then return { battle.random:pick(side) } end
  local nearest = side[1]
  for _, fighter in ipairs(side) do
    if fighter.id == chosen_id then return { fighter } end
    if fighter.c_turn < nearest.c_turn then nearest = fighter end
  end
  return { nearest }
end

local function affect(battle, caster, skill, target)
  local effect = { target_id = target.id }
  if skill.sort_id == Kind.HARM then effect = target:take_hit(caster:attack() * skill.might) end
  if skill.sort_id == Kind.HEAL then effect = target:change_hp(caster:attack() * skill.might) end
  local buffer = Tables.BufferBase[skill.value1]
  if buffer and target:is_alive() then effect.buffer = target:add_buffer(battle:new_object_id(), buffer, caster) end
  return effect
end

-- The pieces keep their colours, so the change never makes a run.
local function make_bonus_pieces(battle, caster, count)
  local plain, effects = {}, {}
  for _, position in ipairs(Board.POSITIONS) do
    local piece = battle.board.pieces[position]
    if piece and piece.color <= Board.COLORS and piece.ice_layer == 0 then table.insert(plain, position) end
  end
  for index = 1, math.min(count, #plain) do
    local position = table.remove(plain, battle.random:range(1, #plain))
    local piece = battle.board.pieces[position]
    piece.color = piece.color + Board.BONUS4
    local change = { effect_type = CHANGE_PIECE, effect_params = { position, piece.color } }
    effects[index] = { target_id = caster.id, extra_effect = change }
  end
  return effects
end

-- Returns the record of the use.
function Skills.cast(battle, caster, skill, chosen_id)
  if skill == caster.skill then caster.mp = 0 end
  local use = { fighter_aoi_id = caster.id, skill_id = skill.id, between = {} }
  if skill.sort_id == Kind.BONUS_PIECES then
    use.between = make_bonus_pieces(battle, caster, skill.value2)
  else
    for index, target in ipairs(choose_targets(battle, caster, skill, chosen_id)) do
      use.between[index] = affect(battle, caster, skill, target)
    end
  end
  return use
end

function Skills.is_ready(battle, fighter)
  return fighter and fighter.skill and fighter:is_alive() and fighter.mp >= fighter.max_mp
    and #battle:living_enemies() > 0
end

-- The slot of the battle's items that holds one of that scroll at least, and the skill that it casts.
local function scroll_of(battle, equip_id)
  for _, slot in ipairs(battle.juanzhous) do
    if slot.equip_id == equip_id and slot.equip_num > 0 then
      local item = Tables.EquipDJBase[equip_id]
      return slot, item and Tables.SkillDetail[item.function_value1]
    end
  end
end

-- A scroll is read by the team, and strikes or heals with the attack of its strongest living hero.
local function reader_of(battle)
  local best = 0
  for _, hero in ipairs(battle:living_heroes()) do best = math.max(best, hero:attack()) end
  return { id = 0, is_hero = true, attack = function() return best end }
end

function Skills.can_use_scroll(battle, equip_id)
  local slot, skill = scroll_of(battle, equip_id)
  if not slot or not skill or #battle:living_enemies() == 0 then return false end
  local side = skill.target_zhenying == Side.OWN and battle:living_heroes() or battle:living_enemies()
  return #side > 0
end

-- The use takes one from its slot, and the reply carries the four slots as they are left.
local function use_scroll(battle, request)
  if not Skills.can_use_scroll(battle, request.equip_id) then
    return battle:unit(Op.MY_SKILL, { error = { err_id = FightError.NO_TARGET } })
  end
  local slot, skill = scroll_of(battle, request.equip_id)
  slot.equip_num = slot.equip_num - 1
  local use = Skills.cast(battle, reader_of(battle), skill, (request.attacked_aoi_ids or {})[1])
  use.equip_id = request.equip_id
  return battle:unit(Op.MY_SKILL, { op_skill = use, juanzhous = battle.juanzhous })
end

function Skills.use_by_player(battle, request)
  if (request.equip_id or 0) > 0 then return use_scroll(battle, request) end
  local hero = battle.fighters[request.fighter_aoi_id]
  if not Skills.is_ready(battle, hero) or not hero.is_hero or hero.skill.id ~= request.skill_id then
    return battle:unit(Op.MY_SKILL, { error = { err_id = FightError.NO_TARGET } })
  end
  local chosen_id = (request.attacked_aoi_ids or {})[1]
  return battle:unit(Op.MY_SKILL, { op_skill = Skills.cast(battle, hero, hero.skill, chosen_id) })
end
