/*
 * Shows the damage totals of boss fights and the harm that other players do to the same monsters.
 * `UpdateWorldBossHarm` reads the total from the local Lua engine and sends it to the display that
 * belongs to the scene's sort. The world boss methods do nothing unless that mode's panel is
 * visible. `PlayOtherHarms` merges a whole batch of reports into one change per monster, one tip
 * and one effect.
 */
#include "battle/dialogs/left_round_harm_panel.h"
#include "battle/director/battle.h"
#include "battle/director/battle_scene.h"
#include "battle/engine/lua_manager.h"
#include "battle/fighter/fighter.h"
#include "battle/screen/fight_panel.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/battle.h"
#include "data/entity/battle.h"
#include "features/boss/active/active_boss_control.h"
#include "features/boss/active/panels/active_boss_hp_panel.h"
#include "features/boss/world/panels/world_boss_fight_hp_panel.h"
#include "features/boss/world/world_boss_control.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"

namespace dravik::fight {
namespace {

constexpr int32_t kOtherHarmEffect = 410150;
constexpr float kOtherHarmSeconds = 3;
constexpr int kOtherHarmPause = 1000;

/// The boss mode's panel while it shows, or null.
template <class BossControl>
auto ShownHpPanel(const Ref<BossControl>& control) {
  const auto panel = control->_fight_hp_panel;
  return panel && panel->Visible() ? panel : nullptr;
}

/// On the last living enemy in the board's columns, or else the first one there.
void PlayOtherHarmEffect(const Array<Ref<Fighter>>& enemies) {
  Ref<Fighter> struck;
  for (const auto& enemy : enemies) {
    // The first enemy found is taken whatever its state, and after that only a living one replaces
    // it. A living A before a dead B gives A, and so does a dead A before a dead B.
    if (enemy->ColumnInFight() && (!struck || !enemy->IsDead())) struck = enemy;
  }
  if (struck) BaseMM::partical->PlayOnceEffect(kOtherHarmEffect, struck->postion, kOtherHarmSeconds);
}

std::string KillTip(const PackFight::OtherPlayerHarm& kill) {
  const int32_t monster_id = kill.monster_id.value_or(0);
  const Ref<entity::MonsterBase> monster = DB::MonsterBaseMap.Find(monster_id);
  // A kill without a monster id, or with one that the table lacks, still gets its tip, with a
  // blank title.
  const std::string title = monster ? monster->title : "";
  // `killer` must hold a value; `PlayOtherHarms` passes on only reports whose killer has a name.
  return Lang::GetString("fight_other_harm_dead", *kill.killer, title);
}

}  // namespace

void Battle::UpdateWorldBossHarm() {
  // The totals come from the local engine, so without it there is nothing to show here.
  if (!App::config->use_local_lua) return;
  switch (BattleScene::Sort()) {
    case SceneDefs::SCENE_SORT_ID_WORLD_BOSS: return SetWorldBossSelfHarm(BaseMM::lua->GetTotalHarm(), false);
    case SceneDefs::SCENE_SORT_ID_WORLD_BOSS_ACTIVE:
      if (const auto panel = ShownHpPanel(PluginMM::active_boss)) panel->SetRoleHarm(BaseMM::lua->GetTotalHarm());
      return;
    case SceneDefs::SCENE_SORT_ID_GANG_BOSS_NEW: return _panel->SetTotalHarm(BaseMM::lua->GetTotalHarm());
    default: return;
  }
}

void Battle::SetWorldBossSelfHarm(int32_t harm, bool play_anim) {
  const auto panel = ShownHpPanel(PluginMM::world_boss);
  if (!panel) return;
  panel->SetRoleHarm(harm);
  if (play_anim) panel->PlayTextAnim();
}

Routine Battle::PlayLeftRoundHarmEffect(int start, int end, int32_t harm) {
  // Without the visible panel the effect is skipped as a whole, and the turn text stays as it is.
  if (!ShownHpPanel(PluginMM::world_boss)) co_return;
  _panel->DisactiveTurnText();
  const auto panel = LeftRoundHarmPanel::ShowEffect(start, end, harm);
  while (panel && panel->IsShow()) co_yield 0;
}

Routine Battle::PlayOtherHarms(Repeated<PackFight::OtherPlayerHarm> other_harms) {
  Ref<PackFight::OtherPlayerHarm> last_kill;
  OrderedMap<int32_t, int64_t> harm_by_monster;
  int64_t total = 0;
  for (const auto& report : other_harms) {
    // A later kill replaces an earlier one, so the tip names the last killer of the batch.
    if (!report->killer.value_or("").empty()) last_kill = report;
    for (const auto& harm : report->monsters) {
      // Reports of 300 and 200 on one monster become a single drop of 500.
      harm_by_monster.GetOrAdd(harm->id) += harm->hp_change;
      total += harm->hp_change;
    }
  }
  for (const auto& [id, harm] : harm_by_monster) {
    // The reports count damage as positive, while the shown hit points take a loss as a negative
    // change.
    if (const Ref<Fighter> monster = GetFighter(id)) monster->ChangeUIHp(-harm);
  }

  // A kill is announced even if the harm adds up to zero.
  if (!last_kill && total == 0) co_return;
  _panel->ShowBossFightTips(last_kill ? KillTip(*last_kill) : Lang::GetString("fight_other_harm", total));
  PlayOtherHarmEffect(GetEnemyList());
  co_yield kOtherHarmPause;
}

}  // namespace dravik::fight
