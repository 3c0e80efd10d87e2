-- A hero or an enemy. The methods that change one return what the client must show.
Fighter = {}
Fighter.__index = Fighter

function Fighter.new(object)
  local effect = object.effect
  local row = (object.obj_type == ObjType.MONSTER and Tables.MonsterBase or Tables.HeroBase)[object.base_id]
  return row and setmetatable({
    id = object.id,
    is_hero = object.obj_type == ObjType.MY_HERO,
    color = effect.color_sort_id or row.color_sort_id,
    column = object.position % 10 + (object.column_offset or 0),
    body_size = object.body_size,
    c_turn = object.c_turn,
    wait_round = object.wait_round,
    attack_line = object.attack_line or 0,
    hp = object.hp,
    max_hp = effect.max_hp,
    mp = object.mp,
    max_mp = effect.max_mp,
    base_attack = effect.attack,
    base_defence = effect.defence,
    normal_skill = Tables.SkillDetail[effect.c_skill_id],
    skill = Tables.SkillDetail[effect.h_skill_id],
    buffers = {},
    harm_taken = 0,
  }, Fighter)
end

function Fighter:is_alive() return self.hp > 0 end

function Fighter:covers(column) return column >= self.column and column < self.column + self.body_size end

-- An enemy stands one row further back for each turn it still waits.
function Fighter:row() return Rules.FRONT_ROW + self.c_turn - 1 end

function Fighter:buffer_value(kind)
  local sum = 0
  for _, buffer in ipairs(self.buffers) do
    if buffer.row.buffer_sort_id == kind then sum = sum + buffer.row.buffer_params.value end
  end
  return sum
end

function Fighter:attack() return self.base_attack * (1 + self:buffer_value(BufferKind.ATTACK)) end

function Fighter:defence() return self.base_defence * (1 + self:buffer_value(BufferKind.DEFENCE)) end

function Fighter:change_hp(amount)
  amount = math.floor(amount)
  local hp = math.max(0, math.min(self.max_hp, self.hp + amount))
  self.harm_taken = self.harm_taken + math.max(0, self.hp - hp)
  self.hp = hp
  return { target_id = self.id, hp_change = amount }
end

-- Returns how much it gained; only a living fighter with a skill gains any.
function Fighter:gain_mp(amount)
  local gained = self.skill and self:is_alive() and math.min(amount, self.max_mp - self.mp) or 0
  self.mp = self.mp + gained
  return gained
end

function Fighter:take_hit(power)
  local share = Rules.HALVING_DEFENCE / (Rules.HALVING_DEFENCE + self:defence())
  return self:change_hp(-math.max(1, math.floor(power * share)))
end

-- A buffer that the fighter already has starts its life again.
function Fighter:add_buffer(id, row, caster)
  for _, buffer in ipairs(self.buffers) do
    if buffer.row == row then
      buffer.life = row.life
      return { update_buffers = { { id = buffer.id, host_aoi_id = self.id, life = row.life } } }
    end
  end
  table.insert(self.buffers, { id = id, row = row, life = row.life })
  local record = { id = id, buff_id = row.id, host_aoi_id = self.id, life = row.life, caster_aoi_id = caster.id }
  return { insert_buffers = { record } }
end

-- Takes a turn off every buffer, and adds the outcome to a buffer change record.
function Fighter:age_buffers(change)
  for index = #self.buffers, 1, -1 do
    local buffer = self.buffers[index]
    buffer.life = buffer.life - 1
    if buffer.life > 0 then
      table.insert(change.update_buffers, { id = buffer.id, host_aoi_id = self.id, life = buffer.life })
    else
      table.remove(self.buffers, index)
      table.insert(change.remove_buffers, { id = buffer.id, host_aoi_id = self.id })
    end
  end
end
