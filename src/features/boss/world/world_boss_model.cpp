/*
 * Sends the world boss requests and turns the incoming messages into stored state and events. Once
 * OnAppInit has registered the handlers, those that keep a reply store it first and then raise an
 * event without arguments, so listeners read the field on the model. The hit point push and the
 * ten-score reply travel inside their events instead, and the battle info goes straight to the
 * fight model. Stored replies also feed later requests, which take their timestamps from them.
 */
#include "features/boss/world/world_boss_model.h"

#include "battle/control/fight_control.h"
#include "battle/control/fight_model.h"
#include "core/module/plugin_mm.h"
#include "features/boss/world/world_boss_messages.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"

namespace dravik {

using namespace PackWorldBoss;

// A further message type needs a line here as well as its handler.
void WorldBossModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &WorldBossModel::OnEnterScene);
  OpcodeMap::AddCallback(this, &WorldBossModel::RecvB2C_WORLD_BOSS_FINISH);
  OpcodeMap::AddCallback(this, &WorldBossModel::RecvB2C_WORLD_BOSS_INFO);
  OpcodeMap::AddCallback(this, &WorldBossModel::RecvM2C_WORLD_BOSS_HP_UPDATE);
  OpcodeMap::AddCallback(this, &WorldBossModel::RecvB2C_WORLD_BOSS_TOPLIST);
  OpcodeMap::AddCallback(this, &WorldBossModel::RecvB2C_WORLD_BOSS_PK_HISTORY);
  OpcodeMap::AddCallback(this, &WorldBossModel::RecvB2C_WORLD_BOSS_GET_KILLERS_INFO);
  OpcodeMap::AddCallback(this, &WorldBossModel::RecvB2C_WORLD_BOSS_GET_TEN_SCORE);
}

void WorldBossModel::OnRestart() {
  // This also resets what the next requests say: with no stored reply, no old timestamp is sent.
  boss_info = nullptr;
  toplist_info = nullptr;
  history_info = nullptr;
}

void WorldBossModel::SendC2B_WORLD_BOSS_INFO() {
  Network::SendProbuf(Make<C2B_WORLD_BOSS_INFO>([&](auto& r) {
    // Before the first reply the field stays as Make built it.
    if (boss_info) r.timestamp = *boss_info->timestamp;
  }));
}

void WorldBossModel::SendC2B_WORLD_BOSS_TOPLIST() {
  Network::SendProbuf(Make<C2B_WORLD_BOSS_TOPLIST>([&](auto& r) {
    if (toplist_info) r.timestamp = 0;
  }));
}

void WorldBossModel::SendC2B_WORLD_BOSS_ENTRY(int32_t zhenrong_id) {
  Network::SendProbuf(Make<C2B_WORLD_BOSS_ENTRY>([&](auto& r) { r.zhenrong_id = zhenrong_id; }));
}

void WorldBossModel::SendC2B_WORLD_BOSS_PK_HISTORY() {
  Network::SendProbuf(Make<C2B_WORLD_BOSS_PK_HISTORY>([&](auto& r) {
    // The history's own timestamp comes first. Until a history has arrived the boss info's stands
    // in, and with neither the field is left alone.
    if (history_info) r.timestamp = *history_info->timestamp;
    else if (boss_info) r.timestamp = *boss_info->timestamp;
  }));
}

void WorldBossModel::SendC2B_WORLD_BOSS_GET_KILLERS_INFO() { Network::SendProbuf<C2B_WORLD_BOSS_GET_KILLERS_INFO>(); }

void WorldBossModel::SendC2B_WORLD_BOSS_SET_STAR(int32_t star) {
  Network::SendProbuf(Make<C2B_WORLD_BOSS_SET_STAR>([&](auto& r) { r.star = star; }));
}

void WorldBossModel::SendC2B_WORLD_BOSS_GET_TEN_SCORE() { Network::SendPacket(C2S::C2B_WORLD_BOSS_GET_TEN_SCORE); }

void WorldBossModel::OnEnterScene(const Ref<M2C_WORLD_BOSS_BATTLE_INFO>& reply) {
  PluginMM::fight->model->OnGetFightInfo(reply->fight_info);
}

void WorldBossModel::RecvB2C_WORLD_BOSS_FINISH(const Ref<B2C_WORLD_BOSS_FINISH>& reply) {
  finish_info = reply;
  RecvWorldBossFinish.Invoke();
}

void WorldBossModel::RecvB2C_WORLD_BOSS_INFO(const Ref<B2C_WORLD_BOSS_INFO>& reply) {
  boss_info = reply;
  // The list is turned round in place, once per reply, and before the event so that listeners
  // already see the final order: [a, b, c] is read as [c, b, a]. Reversing again elsewhere would
  // undo it.
  if (boss_info->harms) boss_info->harms->Reverse();
  RecvBossInfo.Invoke();
}

void WorldBossModel::RecvM2C_WORLD_BOSS_HP_UPDATE(const Ref<M2C_WORLD_BOSS_HP_UPDATE>& reply) {
  RecvBossHp.Invoke(reply);
}

void WorldBossModel::RecvB2C_WORLD_BOSS_TOPLIST(const Ref<B2C_WORLD_BOSS_TOPLIST>& reply) {
  toplist_info = reply;
  RecvToplist.Invoke();
}

void WorldBossModel::RecvB2C_WORLD_BOSS_PK_HISTORY(const Ref<B2C_WORLD_BOSS_PK_HISTORY>& reply) {
  history_info = reply;
  RecvHistory.Invoke();
}

void WorldBossModel::RecvB2C_WORLD_BOSS_GET_KILLERS_INFO(const Ref<B2C_WORLD_BOSS_GET_KILLERS_INFO>& reply) {
  killer_info = reply;
  RecvKillerList.Invoke();
}

void WorldBossModel::RecvB2C_WORLD_BOSS_GET_TEN_SCORE(const Ref<B2C_WORLD_BOSS_GET_TEN_SCORE>& reply) {
  RecvTenScore.Invoke(*reply->score);
}

}  // namespace dravik
