-- The sample fight engine, as the client sees it. This file runs first, and then the folders beside it, so a script
-- may use another's globals only inside its functions.
Interface = {}

local battle

function Interface:GetVersion() return 1 end

function Interface:OpenLog(on) self.is_logging = on end

function Interface:loadCsv()
  Tables = {}
  for _, name in ipairs { "HeroBase", "MonsterBase", "SkillDetail", "BufferBase", "BattleDropBase", "EquipDJBase" } do
    Tables[name] = Csv.rows_by_id(assert(LuaHostUtils.getCsvData(name)[1], "the table " .. name .. " is missing"))
  end
end

function Interface:initBattle(info)
  battle = Battle.new(info)
  return battle ~= nil, {}
end

-- Defines a request that needs a running battle; the reply gets the request's number.
local function request(name, answer)
  Interface[name] = function(self, input)
    if self.is_logging then print(name, input.packet_seq_id) end
    local reply = battle and answer(input)
    if not reply then return false end
    reply.packet_seq_id = input.packet_seq_id or battle.first_packet_seq_id
    return true, reply
  end
end

request("C2M_GAME_START", function() return Turns.start_wave(battle, 1) end)
request("C2M_FIGHT_NEXT_WAVE", function() return Turns.start_wave(battle, battle.wave_number + 1) end)
request("C2M_FIGHT_OP_FIN", function() return Turns.end_player_turn(battle) end)
request("C2M_FIGHT_CHECK", function(input) return { op_unit = Moves.check(battle, input.op_unit) } end)
request("C2M_FIGHT_USE_SKILL", function(input) return { fight_result = Skills.use_by_player(battle, input) } end)
request("C2M_FIGHT_REVIVE", function(input) return { fight_result = Turns.revive(battle, input.skill_random) } end)
request("C2M_FIGHT_FINISH", function() return { is_win = battle:is_won() } end)

function Interface:getTotalHarm() return battle and battle:total_harm() or 0 end

function Interface:getAttrib(id, name)
  local fighter = battle and battle.fighters[id]
  if not fighter then return nil end
  if name == "attack" then return fighter:attack() end
  if name == "defence" then return fighter:defence() end
  if name == "forbiddenmp" then return 0 end
end

function Interface:getReplayPerc(id, key)
  local fighter = battle and battle.fighters[id]
  return fighter and fighter[key] / fighter["max_" .. key]
end

function Interface:isCanUserSkill(id) return battle and Skills.is_ready(battle, battle.fighters[id]) and 1 or 0 end

function Interface:isCanUseEquip(equip_id) return battle and Skills.can_use_scroll(battle, equip_id) and 1 or 0 end
