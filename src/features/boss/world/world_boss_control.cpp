/*
 * Ties the world boss to the rest of the game: its battle scene, the replies that open windows,
 * the jump to its screen and its reward in the mailbox. `OnAppInit` makes these ties and must run
 * before the others can have effect. The fight's bar is held from the scene's entry to its leave,
 * and the windows read their data from `model`.
 */
#include "features/boss/world/world_boss_control.h"

#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/campaign/battle.h"
#include "data/defs/common_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/battle.h"
#include "features/boss/world/panels/world_boss_fight_hp_panel.h"
#include "features/boss/world/panels/world_boss_finish_panel.h"
#include "features/boss/world/panels/world_boss_main_panel.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/mail/mail_box_control.h"
#include "net/records/reward.h"

namespace dravik {
namespace {

// The daily reward is known by both numbers: the mailbox's key and the module within that list.
constexpr uint32_t kOtherRewardSort = 3;
constexpr uint32_t kWorldBossModule = 10;

}  // namespace

void WorldBossControl::OnAppInit() {
  PluginMM::scene->RegisterBehavior(SceneDefs::SCENE_SORT_ID_WORLD_BOSS, this);
  model->RecvWorldBossFinish.AddLisenter(this, &WorldBossControl::ShowFinishPanel);
  model->RecvKillerList.AddLisenter(this, &WorldBossControl::ShowKillerPanel);
  PluginMM::funopen->AddDestination(OpenFuncDefs::ID_WORLD_BOSS, {this, [](int32_t) {
    // Asked at each jump and not at the start, so a feature that unlocks during play opens without
    // a new registration.
    if (PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_WORLD_BOSS)) {
      WorldBossMainPanel::ShowPanel();
    } else {
      PluginMM::funopen->ShowFuncNotOpenTip(OpenFuncDefs::ID_WORLD_BOSS);
    }
  }});
}

void WorldBossControl::EnterScene() {
  // A second entry without a leave between would otherwise lose hold of the first bar while it
  // still shows.
  if (_fight_hp_panel) _fight_hp_panel->PlayHide();
  _fight_hp_panel = WorldBossFightHpPanel::ShowPanel();
}

void WorldBossControl::LeaveScene() {
  if (!_fight_hp_panel) return;
  // Hidden first, as the reference is the only way here to reach the bar.
  _fight_hp_panel->PlayHide();
  _fight_hp_panel = nullptr;
}

bool WorldBossControl::CanPlayOffline() const {
  return App::config->use_local_lua && !fight::Battle::FightReconnectFail && !fight::Battle::IsFightEnd;
}

void WorldBossControl::ShowLeave() { PluginMM::fight->LeaveFight_GangBoss(); }

void WorldBossControl::ShowFinishPanel() {
  const auto& finish = model->finish_info;
  // Zero hit points mean that the boss is dead.
  if (finish && *finish->hp != 0) WorldBossFinishPanel::ShowPanel();
}

void WorldBossControl::ShowKillerPanel() { WorldBossKillerPanel::ShowPanel(); }

Ref<entity::MonsterBase> WorldBossControl::BossRow(int32_t boss_id) {
  // 0 is answered before the table is asked, so it leaves no line in the log.
  return boss_id == 0 ? nullptr : DB::MonsterBaseMap[boss_id];
}

Ref<PackReward::Reward> WorldBossControl::GetWorldBossDailyReward() const {
  const auto& others = PluginMM::mailbox->model->otherRewardMap;
  const Ref<PackReward::M2C_REWARD_GET_OTHER> sort = others.Get(kOtherRewardSort);
  if (!sort || sort->reward.empty()) return nullptr;
  // With several waiting, the list's order decides; once the first is claimed and gone, the next
  // call finds the next.
  for (const Ref<PackReward::Reward>& reward : sort->reward) {
    if (*reward->module_id == kWorldBossModule) return reward;
  }
  return nullptr;
}

}  // namespace dravik
