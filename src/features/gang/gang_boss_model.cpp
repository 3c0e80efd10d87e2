/*
 * Holds the last boss state the server sent and stands between the network and the boss windows.
 * Send methods pack their arguments into messages; receive methods first store what belongs in
 * `boss_info` and then raise an event, so listeners already read the new state. That state is null
 * until the first answer and after a restart that is no reconnect.
 */
#include "features/gang/gang_boss_model.h"

#include "battle/control/fight_control.h"
#include "battle/control/fight_model.h"
#include "core/app/base_app.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "features/gang/gang_boss_messages.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"

namespace dravik {

using namespace PackGangBoss;

void GangBossModel::OnAppInit() {
  using OpcodeMap::AddCallback;
  AddCallback(this, &GangBossModel::OnEnterScene);
  AddCallback(this, &GangBossModel::RecvB2C_GANG_BOSS_INFO);
  AddCallback(this, &GangBossModel::RecvB2C_GANG_BOSS_SET_NEXT_STAR);
  AddCallback(this, &GangBossModel::RecvM2C_GANG_BOSS_FINISH);
  AddCallback(this, &GangBossModel::RecvB2C_GANG_BOSS_TOPLIST);
  AddCallback(this, &GangBossModel::RecvM2C_GANG_BOSS_HP_UPDATE);
}

// A reconnect keeps the state; after any other restart GetGangBossTimes answers 0 until a new one
// arrives.
void GangBossModel::OnRestart() {
  // Another account's challenges must not show on this one's level-up or pick its guild tab.
  if (BaseApp::restart_type != RestartType::Reconnect) boss_info = nullptr;
}

void GangBossModel::SendC2B_GANG_BOSS_SET_NEXT_STAR(int32_t next_star) {
  Network::SendProbuf(Make<C2B_GANG_BOSS_SET_NEXT_STAR>([&](auto& r) { r.next_star = next_star; }));
}

void GangBossModel::SendC2B_GANG_BOSS_TOPLIST() { Network::SendProbuf<C2B_GANG_BOSS_TOPLIST>(); }

void GangBossModel::SendC2B_GANG_BOSS_ENTRY(int32_t zhenrong_id, int32_t use_equip) {
  Network::SendProbuf(Make<C2B_GANG_BOSS_ENTRY>([&](auto& r) {
    r.zhenrong_id = zhenrong_id;
    r.use_equip = use_equip;
  }));
}

void GangBossModel::OnEnterScene(const Ref<M2C_GANG_BOSS_BATTLE_INFO>& data) {
  // The battle's data goes straight to the common fight model; nothing of it is kept here.
  PluginMM::fight->model->OnGetFightInfo(data->fight_info);
}

void GangBossModel::RecvB2C_GANG_BOSS_INFO(const Ref<B2C_GANG_BOSS_INFO>& data) {
  boss_info = data;
  RecvGangBossInfo.Invoke();
}

void GangBossModel::RecvB2C_GANG_BOSS_SET_NEXT_STAR(const Ref<B2C_GANG_BOSS_SET_NEXT_STAR>& data) {
  // Without a state there is nothing to update, so the answer is dropped with neither event nor
  // tip.
  if (!boss_info) return;
  boss_info->boss_base->next_star = data->next_star;
  RecvSetNextStar.Invoke();
  BaseMM::notice->ShowTip(Lang::GetString("gangboss_edit_ok"), false, false, 0);
}

void GangBossModel::RecvM2C_GANG_BOSS_FINISH(const Ref<M2C_GANG_BOSS_FINISH>& data) {
  // The finish message carries a complete state, which replaces the old one before the event, so
  // the attempts left are up to date when the result window opens.
  boss_info = data->gang_boss_info;
  RecvGangBossFinish.Invoke(data);
}

// The ranking is only passed on; the `toplist` inside `boss_info` keeps its rows.
void GangBossModel::RecvB2C_GANG_BOSS_TOPLIST(const Ref<B2C_GANG_BOSS_TOPLIST>& data) { RecvTopList.Invoke(data); }

// Hit points go to the listeners alone, so `boss_info` keeps the value of its last full state
// during a battle.
void GangBossModel::RecvM2C_GANG_BOSS_HP_UPDATE(const Ref<M2C_GANG_BOSS_HP_UPDATE>& data) { RecvHpUpdate.Invoke(data); }

}  // namespace dravik
