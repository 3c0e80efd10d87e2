/*
 * Ties the new guild boss's battle scenes to its windows. Entering a scene of the registered sort
 * opens the hit points' panel, leaving it plays the panel out, and a finish message brings up the
 * result window. The boss state is asked for on the first scene entry, and its answer comes back
 * later through the model's events. The reward look-up only reads what the mailbox already holds.
 */
#include "features/gang/gang_boss_new_control.h"

#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "data/entity/scene.h"
#include "features/gang/boss_new/gang_boss_new_finish_panel.h"
#include "features/gang/boss_new/gang_boss_new_hp_panel.h"
#include "features/gang/gang_boss_new_messages.h"
#include "features/mail/mail_box_control.h"
#include "net/records/reward.h"
#include "ui/common/lang_utils.h"

namespace dravik {

namespace {

constexpr uint32_t kOtherRewards = 3;
constexpr uint32_t kModuleGangBossNew = 6;

}  // namespace

void GangBossNewControl::OnAppInit() {
  PluginMM::scene->RegisterBehavior(kSceneSort, this);
  PluginMM::scene->FirstEnterScene.AddLisenter(this, &GangBossNewControl::SendGetBossInfo);
  model->RecvFinishInfo.AddLisenter(this, &GangBossNewControl::HandleRecvFinish);
}

void GangBossNewControl::EnterScene() { hp_panel = GangBossNewHpPanel::ShowPanel(); }

void GangBossNewControl::LeaveScene() {
  // Null when no battle was entered yet; a panel no longer shown is not played out again.
  if (hp_panel && hp_panel->IsShow()) hp_panel->PlayHide();
}

bool GangBossNewControl::CanPlayOffline() const {
  return App::config->use_local_lua && !fight::Battle::FightReconnectFail && !fight::Battle::IsFightEnd;
}

void GangBossNewControl::ShowLeave() { PluginMM::fight->LeaveFight_GangBoss(); }

void GangBossNewControl::SendGetBossInfo() {
  // A restart clears the model's state, so the next first entry asks again.
  if (!model->boss_info) model->SendC2B_GANG_BOSS_NEW_INFO(true);
}

Ref<PackReward::Reward> GangBossNewControl::GetEndReward() const {
  const auto* entry = PluginMM::mailbox->model->otherRewardMap.Find(kOtherRewards);
  // The key may be missing or may hold a null; both give the same null as a list without a
  // matching module.
  if (!entry || !*entry) return nullptr;
  for (const Ref<PackReward::Reward>& reward : (*entry)->reward) {
    if (reward->module_id == kModuleGangBossNew) return reward;
  }
  return nullptr;
}

std::string GangBossNewControl::GetEvaluateIcon(int32_t evaluate) { return LangUtils::GetQualityIcon(evaluate); }

void GangBossNewControl::HandleRecvFinish() {
  // A result that comes after the battle's scene was left has no battle to return from.
  const Ref<entity::SceneBase>& scene = PluginMM::scene->model->SceneBase;
  // The model stores `finish_info` before it raises the event, so the panel gets the result that
  // has just come.
  if (scene && scene->scene_sort_id == kSceneSort) GangBossNewFinishPanel::ShowPanel(model->finish_info);
}

}  // namespace dravik
