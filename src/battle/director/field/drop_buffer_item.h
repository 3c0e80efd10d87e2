#pragma once

#include "battle/board/position.h"
#include "battle/director/battle_fwd.h"
#include "battle/protocol/fight_effects.h"
#include "battle/view/held_effect.h"

namespace dravik::fight {

/// An object on the battlefield that goes off when enough pieces have hit it, or when an enemy reaches it. What it does
/// then is applied once both have happened: the last hit, and the arrival of the engine's trigger.
class DropBufferItem : public Object {
 public:
  DropBufferItem(const PackFight::BattleDropItem& data, Vector3 world_postion, Weak<Battle> battle);

  /// One of `BattleDropDefs::SORT_ID_*`.
  int32_t SortId() const;
  void InitHpEffect();
  void SetTriggerUpdateByServer(const PackFight::BattleDropUpdated& data) { data_hp = data.hp; }
  void SetTriggerDataByServer(Ref<PackFight::BattleDropTrigger> data);
  /// One hit.
  void TriggerByGridItem();
  void TriggerByEnemy(Ref<PackFight::BattleDropTrigger> data);
  /// Takes it off the field.
  void Clear();

  /// The values of `BattleDropTrigger::trigger_sort_id`.
  static constexpr int32_t kByPieces = 1;
  static constexpr int32_t kByEnemy = 2;

  const int32_t aoi_id;
  const int32_t base_id;
  const FieldPosition position;
  const Vector3 world_postion;
  int32_t data_hp;         ///< The hits it still takes, as the engine last said.
  int32_t showed_hp = -1;  ///< The same, counted down as the pieces pass.
  bool triggerd = false;

 private:
  void ShowCounter();

  Weak<Battle> _battle;
  Weak<SceneObject> _go;
  HeldEffect _effect;
  HeldEffect _hp_effect;
  Ref<PackFight::BattleDropTrigger> _tigger_data;
};

}  // namespace dravik::fight
