/*
 * Keeps the enemy that the player has singled out and the drawing order of the enemies' head bars.
 * The choice is stored in the current wave, so it goes when the wave does, and skills read it
 * through GetDefaultEnemy, which gives 0 once the target is dead.
 */
#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/fighter/enemy_wave.h"
#include "battle/view/enemy_fighter_appear.h"
#include "core/module/plugin_mm.h"

namespace dravik::fight {
namespace {

bool IsAlive(const Ref<Fighter>& fighter) { return fighter && !fighter->IsDead(); }

/// The living first, and among them the farther first, so that the nearer head bars are drawn on top.
bool SortByDistance(const Ref<Fighter>& a, const Ref<Fighter>& b) {
  // Two dead fighters compare false both ways and so count as equal, which the sort needs for a
  // consistent order.
  return IsAlive(a) && (!IsAlive(b) || a->postion.x > b->postion.x);
}

}  // namespace

void Battle::SetDefaultTarget(int32_t aoi_id) {
  if (!_currnet_enemy) return;
  const Ref<Fighter> target = _currnet_enemy->GetFighter(aoi_id);
  // An id of 0 gets through, so that the choice can be cleared. Any other id must belong to a
  // living enemy in a fighting column.
  if (aoi_id != 0 && !(IsAlive(target) && target->ColumnInFight())) return;
  // Choosing the same enemy again opens its details instead.
  if (target && target == _currnet_enemy->default_enemy) return PluginMM::fight->ShowFighterTipsPanel(target);

  // Replaced before the notices go out, so that both fighters already see the new choice.
  const Ref<Fighter> previous = std::exchange(_currnet_enemy->default_enemy, target);
  if (previous) previous->Notice(FighterNotice::OnClearDefaultEnemy);
  if (target) target->Notice(FighterNotice::OnSetDefaultEnemy);
}

void Battle::SetDefaultTarget_FightStudy(int32_t default_id) {
  if (IsAlive(GetFighter(default_id))) return SetDefaultTarget(default_id);
  // A lesson needs a target, so the first living enemy steps in when the intended one is missing
  // or dead.
  if (const Ref<Fighter> substitute = GetEnemyList().Find(IsAlive)) {
    SetDefaultTarget(substitute->id);
    Log.LogError("set enemey is {0}", substitute->id);
  }
}

int32_t Battle::GetDefaultEnemy() const {
  return _currnet_enemy && IsAlive(_currnet_enemy->default_enemy) ? _currnet_enemy->default_enemy->id : 0;
}

void Battle::SortEnemyHeadPanel() {
  if (IsMoveColumnFight || !_currnet_enemy) return;
  // In place: this order also decides which enemy counts as the first.
  _currnet_enemy->fighter_list.Sort(SortByDistance);
  int index = 0;
  for (const auto& enemy : _currnet_enemy->fighter_list) {
    // Enemies without a view take no number, which leaves no gaps.
    if (const auto view = enemy->EnemyAppear()) view->SetHeadInfoIndex(index++);
  }
}

void Battle::ShowHeadInfoOnce() {
  if (_currnet_enemy->ShowedHeadInfo) return;
  _currnet_enemy->ShowHeadInfo();
  SortEnemyHeadPanel();
}

void Battle::SetEnemyHeadVisable(bool visible) {
  for (const auto& enemy : GetEnemyList().Where(IsAlive)) {
    if (const auto view = enemy->EnemyAppear()) view->ShowHeadInfo(visible);
  }
}

}  // namespace dravik::fight
