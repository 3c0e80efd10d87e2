/*
 * Builds the enemies of one wave, from a battle's set-up or from the tables, and answers questions
 * about them. `Add` puts each fighter in both `fighter_dict`, for lookup by id, and
 * `fighter_list`, for scans in order, so the two must change together. `InitWave` works out the
 * lone boss, the linked parts and the reward's carrier only after all fighters are in. When a
 * fighter dies, `GetDropInfo` has to be read before `ClearDrop` wipes what it reports.
 */
#include "battle/fighter/enemy_wave.h"

#include "battle/fighter/fight_utils.h"
#include "battle/protocol/fight_info.h"
#include "battle/view/fighter_appear.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/entity/battle.h"
#include "data/entity/tollgate.h"

namespace dravik::fight {

// Expects a fresh wave: unlike `Test_LoadWave`, it does not clear the fighters already held.
void EnemyWave::InitWave(const Ref<PackFight::Wave>& wave_data,
                         const OrderedMap<int32_t, Ref<PackFight::FightObject>>& all_fighters) {
  wave_id = wave_data->wave_id;
  is_first_attack = wave_data->is_first_hand;
  if (!wave_data->reward_equips.empty()) _drop_equips = wave_data->reward_equips.Copy();
  for (const int32_t id : wave_data->enemies) Add(id, FightUtils::FighterFormat(all_fighters[id]));
  // The steps below need at least one fighter; `ChooseDropCarrier` would index an empty list.
  if (fighter_list.empty()) return Log::LogError("数据错误， 第{0}波没有怪物", wave_id);

  HasHeiTianE = fighter_list.Any([](const auto& fighter) { return fighter->IsHeiTianE(); });
  FindLoneBoss();
  LinkParts();
  ChooseDropCarrier();
}

void EnemyWave::Add(int32_t id, const Ref<Fighter>& fighter) {
  fighter_dict.Add(id, fighter);
  fighter_list.push_back(fighter);
}

void EnemyWave::FindLoneBoss() {
  // Projections of another body do not count, unless the fighter is alone. A boss with two
  // projections is one body, so `OnlyBoss` is true; an independent minion beside them makes two
  // bodies, and it is false.
  const auto bodies = fighter_list.Where(
      [&](const auto& fighter) { return fighter_list.size() == 1 || fighter->noumenon_obj_id <= 0; });
  OnlyBoss = bodies.size() == 1 && bodies[0]->is_monster_boss;
  if (OnlyBoss) BossColor = bodies[0]->color_type;
}

void EnemyWave::LinkParts() {
  for (const Ref<Fighter>& part : fighter_list) {
    // The parent may come later in the list, so this works only once the whole wave is added. A
    // parent outside the wave gives null, and the part stays unlinked.
    const Ref<Fighter> parent = part->parent_id >= 1 ? GetFighter(part->parent_id) : nullptr;
    if (!parent) continue;
    const Ref<entity::ArtConfig> art = DB::ArtConfigMap.Find(part->res_id);
    if (art && art->is_boss_part == 1) {
      part->VirtualPartParentFighter = parent;
    } else if (part->IsShiPo_Hand()) {
      parent->AddShipoHand(part);
    }
  }
}

void EnemyWave::ChooseDropCarrier() {
  if (!_drop_equips) return;
  const int boss = fighter_list.FindIndex([](const auto& fighter) { return fighter->is_monster_boss; });
  // Without a boss the middle fighter carries the reward: index 2 of five, and also of four.
  _drop_aoi_id = fighter_list[boss >= 0 ? boss : fighter_list.size() / 2]->id;
}

SharedArray<Ref<entity::TollgateWaveMonster>> EnemyWave::Test_LoadWave(int32_t tollgate_wave_id) {
  // Must come before the lists are cleared, since it finds the views to destroy through
  // `fighter_list`.
  Release();
  fighter_dict.clear();
  fighter_list.clear();
  auto rows = DB::TollgateWaveMonsterList.Where([&](const auto& row) { return row->wave_id == tollgate_wave_id; });
  if (rows.empty()) {
    Log::LogError("波次数据错误，这个波次没有怪物:{0}", tollgate_wave_id);
    return nullptr;
  }
  // A row that names no monster of the tables is left out, and the others stand.
  rows = rows.Where([](const auto& row) {
    if (DB::MonsterBaseMap.HasKey(row->monster_id)) return true;
    Log::LogError("MonsterBase has no row for the monster {0} of wave monster {1}", row->monster_id, row->id);
    return false;
  });
  // The filter above matters because `FighterFormat` throws for a monster without a row. The key
  // is the row's own id, so one monster may stand in the wave several times.
  for (const auto& row : rows) Add(row->id, FightUtils::FighterFormat(row));
  return rows;
}

void EnemyWave::Release() {
  for (const Ref<Fighter>& fighter : fighter_list) fighter->Destroy();
}

SharedArray<Ref<Fighter>> EnemyWave::GetSkillTargets(int32_t skill_id) const {
  return FightUtils::GetSkillTargets(fighter_list, skill_id);
}

bool EnemyWave::HasMonterInColumns(int column) const {
  return fighter_list.Any([&](const auto& fighter) { return !fighter->IsDead() && fighter->InColumn(column); });
}

// Takes the smallest row, so 7 wins over 9. `HasMonterInColumns` does not ask `CanAttackByGrid`,
// so it can be true for a column where this gives 0.
int EnemyWave::GetFirstRowOnColumn(int column) const {
  Optional<int> first;
  for (const Ref<Fighter>& fighter : fighter_list) {
    if (fighter->IsDead() || !fighter->InColumn(column) || !fighter->CanAttackByGrid()) continue;
    if (!first || fighter->row < *first) first = fighter->row;
  }
  return first.value_or(0);
}

bool EnemyWave::IsAllDead() const {
  return !fighter_list.Any([](const auto& fighter) { return !fighter->IsDead(); });
}

bool EnemyWave::IsServerBossDead() const {
  return !fighter_list.Any([](const auto& fighter) { return fighter->IsServerBoss && !fighter->IsDead(); });
}

EnemyWave::Drops EnemyWave::GetDropInfo(int32_t aoi_id) const {
  const Ref<Fighter> fighter = GetFighter(aoi_id);
  if (!fighter || (fighter->DropItems.empty() && aoi_id != _drop_aoi_id)) return nullptr;
  // The reward is added to a copy, or each call would raise the fighter's own counts. With own
  // drops {7: 2} and a reward of {7: 1, 9: 3}, the carrier gives {7: 3, 9: 3}.
  const Drops drops = fighter->DropItems.Copy();
  if (aoi_id != _drop_aoi_id) return drops;
  for (const auto& [item, count] : _drop_equips) drops->GetOrAdd(item) += count;
  return drops;
}

// Cleared per fighter: a lesser enemy's own drop falling first must not take the wave's reward away
// from the carrier that has yet to die, and a fighter that fell once drops nothing again.
void EnemyWave::ClearDrop(int32_t aoi_id) {
  GetFighter(aoi_id)->DropItems = nullptr;
  if (aoi_id != _drop_aoi_id) return;
  _drop_equips = nullptr;
  _drop_aoi_id = 0;
}

// A fighter without a view counts as done, so this is also true before any view exists.
bool EnemyWave::AppearIsDone() const {
  return !fighter_list.Any([](const auto& fighter) { return fighter->appear && !fighter->appear->IsDone; });
}

void EnemyWave::ShowHeadInfo() {
  ShowedHeadInfo = true;
  for (const Ref<Fighter>& fighter : fighter_list) {
    if (!fighter->IsDead()) fighter->ShowHeadInfo();
  }
}

void EnemyWave::CleamHpEffectIndex() {
  for (const Ref<Fighter>& fighter : fighter_list) fighter->CleamHpEffectIndex();
}

}  // namespace dravik::fight
