#pragma once

#include "battle/fighter/fighter.h"

namespace dravik::entity {
struct TollgateWaveMonster;
}

namespace dravik::PackFight {
struct FightObject;
struct Wave;
}  // namespace dravik::PackFight

namespace dravik::fight {

/// The enemies that stand on the field together, and the reward that one of them carries.
class EnemyWave : public Object {
 public:
  /// Item id to count.
  using Drops = SharedMap<int32_t, int32_t>;

  /// An enemy that is not among `all_fighters` throws `KeyError`.
  void InitWave(const Ref<PackFight::Wave>& wave_data,
                const OrderedMap<int32_t, Ref<PackFight::FightObject>>& all_fighters);
  /// For the preview tool: takes the wave from the tables, and returns its rows if there are any.
  SharedArray<Ref<entity::TollgateWaveMonster>> Test_LoadWave(int32_t tollgate_wave_id);
  /// Destroys the views; the fighters stay.
  void Release();

  Ref<Fighter> GetFighter(int32_t id) const { return fighter_dict.Get(id); }
  SharedArray<Ref<Fighter>> GetSkillTargets(int32_t skill_id) const;
  /// Both take a board column, from 0. The row is 0 when the board can reach nobody there.
  bool HasMonterInColumns(int column) const;
  int GetFirstRowOnColumn(int column) const;
  bool IsAllDead() const;
  /// True also for a wave without one.
  bool IsServerBossDead() const;

  /// What falls when that fighter dies; may be absent or empty.
  Drops GetDropInfo(int32_t aoi_id) const;
  Drops GetDropList() const { return _drop_equips; }
  /// Those drops have fallen, and will not again.
  void ClearDrop(int32_t aoi_id);

  /// Every model has loaded.
  bool AppearIsDone() const;
  void ShowHeadInfo();
  void CleamHpEffectIndex();

  int32_t wave_id = 0;
  OrderedMap<int32_t, Ref<Fighter>> fighter_dict;
  Array<Ref<Fighter>> fighter_list;
  Ref<Fighter> default_enemy;  ///< The player's chosen target.
  bool is_first_attack = false;
  bool OnlyBoss = false;  ///< One boss, with or without parts.
  int32_t BossColor = 1;
  bool HasHeiTianE = false;
  bool ShowedHeadInfo = false;

 private:
  void Add(int32_t id, const Ref<Fighter>& fighter);
  void FindLoneBoss();
  void LinkParts();
  void ChooseDropCarrier();

  Drops _drop_equips;
  int32_t _drop_aoi_id = 0;
};

}  // namespace dravik::fight
