/*
 * Sends the new guild boss's requests and keeps its latest answers for the windows and the red
 * dot. A request returns nothing: its answer arrives later at one of the handlers registered at
 * start. A handler that keeps its message stores it first and then raises an event without
 * arguments, so listeners read the model. Hit points travel inside their event instead, and battle
 * info goes straight to the shared fight model.
 */
#include "features/gang/gang_boss_new_model.h"

#include "battle/control/fight_control.h"
#include "battle/control/fight_model.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "features/gang/gang_boss_new_messages.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"

namespace dravik {

using namespace PackGangBossNew;

void GangBossNewModel::OnAppInit() {
  using OpcodeMap::AddCallback;
  // The handler's parameter type selects the message, so the method's name plays no part:
  // `OnEnterScene` hears M2C_GANG_BOSS_NEW_BATTLE_INFO.
  AddCallback(this, &GangBossNewModel::OnEnterScene);
  AddCallback(this, &GangBossNewModel::RecvB2C_GANG_BOSS_NEW_INFO);
  AddCallback(this, &GangBossNewModel::RecvB2C_GANG_BOSS_NEW_TOPLIST);
  AddCallback(this, &GangBossNewModel::RecvM2C_GANG_BOSS_NEW_FINISH);
  AddCallback(this, &GangBossNewModel::RecvM2C_GANG_BOSS_NEW_HP_UPDATE);
  AddCallback(this, &GangBossNewModel::RecvB2C_GANG_BOSS_NEW_PK_HISTORY);
}

void GangBossNewModel::OnRestart() {
  // With this null, `GangBossNewControl::SendGetBossInfo` asks the server again. No event is
  // raised here, so listeners are not told of the clearing.
  boss_info = nullptr;
  toplist_info = nullptr;
  finish_info = nullptr;
  history_info = nullptr;
}

void GangBossNewModel::SendC2B_GANG_BOSS_NEW_INFO(bool is_all) {
  Network::SendProbuf(Make<C2M_GANG_BOSS_NEW_INFO>([&](auto& r) { r.is_all = is_all; }));
}

void GangBossNewModel::SendC2B_GANG_BOSS_NEW_TOPLIST() { Network::SendProbuf<C2B_GANG_BOSS_NEW_TOPLIST>(); }

void GangBossNewModel::SendC2B_GANG_BOSS_NEW_ENTRY(int32_t zhenrong_id, int32_t use_equip) {
  Network::SendProbuf(Make<C2M_GANG_BOSS_NEW_ENTRY>([&](auto& r) {
    r.zhenrong_id = zhenrong_id;
    r.use_equip = use_equip;
  }));
}

void GangBossNewModel::SendC2B_GANG_BOSS_NEW_PK_HISTORY() {
  // Each stored history moves the starting point: after one stamped 500, the next request carries
  // 500.
  Network::SendProbuf(Make<C2B_GANG_BOSS_NEW_PK_HISTORY>(
      [&](auto& r) { r.timestamp = history_info ? static_cast<int32_t>(history_info->timestamp) : 0; }));
}

void GangBossNewModel::OnEnterScene(const Ref<M2C_GANG_BOSS_NEW_BATTLE_INFO>& data) {
  PluginMM::fight->model->OnGetFightInfo(data->fight_info);
}

void GangBossNewModel::RecvB2C_GANG_BOSS_NEW_INFO(const Ref<B2C_GANG_BOSS_NEW_INFO>& data) {
  // Must precede the event: `GangControl::ShowGangRedDot` listens to it and reads `boss_info` from
  // the model.
  boss_info = data;
  RecvBossInfo.Invoke();
}

void GangBossNewModel::RecvB2C_GANG_BOSS_NEW_TOPLIST(const Ref<B2C_GANG_BOSS_NEW_TOPLIST>& data) {
  toplist_info = data;
  RecvToplist.Invoke();
}

void GangBossNewModel::RecvM2C_GANG_BOSS_NEW_FINISH(const Ref<M2C_GANG_BOSS_NEW_FINISH>& data) {
  finish_info = data;
  RecvFinishInfo.Invoke();
}

void GangBossNewModel::RecvM2C_GANG_BOSS_NEW_HP_UPDATE(const Ref<M2C_GANG_BOSS_NEW_HP_UPDATE>& data) {
  RecvHpUpdate.Invoke(data);
}

void GangBossNewModel::RecvB2C_GANG_BOSS_NEW_PK_HISTORY(const Ref<B2C_GANG_BOSS_NEW_PK_HISTORY>& data) {
  history_info = data;
  RecvHistoryInfo.Invoke();
}

}  // namespace dravik
