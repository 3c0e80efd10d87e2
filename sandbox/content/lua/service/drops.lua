-- Drops on the battlefield. The set-up's `drop_params` are the round of each wave in which one appears, and the hits
-- that set it off.
Drops = {}

local TRIGGERED_BY_PIECE = 1

-- Returns the new drops as records.
function Drops.place(battle)
  local placed = {}
  for _, config in ipairs(battle.drop_configs) do
    local round, hits = table.unpack(config.drop_params)
    if battle.round == round then
      local position = Rules.FRONT_ROW * 10 + battle.random:range(1, Board.COLUMNS)
      local drop = { aoi_id = battle:new_object_id(), drop_id = config.drop_id, position = position, hp = hits }
      table.insert(battle.drops, drop)
      table.insert(placed, drop)
    end
  end
  return placed
end

local function trigger(battle, drop)
  local share, effects = Tables.BattleDropBase[drop.drop_id].self_effect_values.hp_perc, {}
  for index, hero in ipairs(battle:living_heroes()) do effects[index] = hero:change_hp(hero.max_hp * share) end
  return { aoi_id = drop.aoi_id, trigger_sort_id = TRIGGERED_BY_PIECE, drop_effects = effects }
end

-- The client counts a hit for every piece that flies up the drop's column, whatever stands in front of it.
function Drops.hit_column(battle, column, changes)
  for _, drop in ipairs(battle.drops) do
    if drop.hp > 0 and Board.column_of(drop.position) == column then
      drop.hp = drop.hp - 1
      table.insert(changes.update_drop, { aoi_id = drop.aoi_id, hp = drop.hp })
      if drop.hp == 0 then table.insert(changes.triggers, trigger(battle, drop)) end
    end
  end
end
