/*
 * Sends the arena's requests and keeps the latest reply of most kinds for the windows to read. A
 * reply arrives through the callbacks set up in OnAppInit, replaces or patches the kept one, and
 * only then raises its event, so a listener reads the new state. Fight info goes on to the fight
 * model instead, and a looked-up target is passed along without being kept. The attack's two sides
 * are stored apart from the replies and survive OnRestart.
 */
#include "features/arena/arena_model.h"

#include "battle/control/fight_control.h"
#include "battle/control/fight_model.h"
#include "core/module/plugin_mm.h"
#include "features/arena/arena_messages.h"
#include "features/lineup/zhenrong_info.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"

namespace dravik {

using namespace PackArena;

void ArenaModel::OnAppInit() {
  // No opcode is passed, so the message type in each handler's signature is what ties it to its
  // reply.
  OpcodeMap::AddCallback(this, &ArenaModel::RecvM2C_ARENA_GET_ARENA_INFO);
  OpcodeMap::AddCallback(this, &ArenaModel::RecvM2C_ARENA_FIGHT_INFO);
  OpcodeMap::AddCallback(this, &ArenaModel::RecvM2C_ARENA_BATTLE_FIN);
  OpcodeMap::AddCallback(this, &ArenaModel::RecvM2C_ARENA_CH_LOG_INFO);
  OpcodeMap::AddCallback(this, &ArenaModel::RecvM2C_ARENA_GET_PK_LOG);
  OpcodeMap::AddCallback(this, &ArenaModel::RecvM2C_ARENA_GET_TARGET_ARENA_INFO);
  OpcodeMap::AddCallback(this, &ArenaModel::RecvM2C_ARENA_ENEMY_INFO_UPDATE);
  OpcodeMap::AddCallback(this, &ArenaModel::RecvM2C_ARENA_FETCH_OVER_DAY_REWARD);
}

// Drops the kept replies without raising an event, so readers find null until the server answers
// again.
void ArenaModel::OnRestart() {
  other_info = nullptr;
  arena_info = nullptr;
  arena_log_base = nullptr;
  arena_log_list = nullptr;
  arena_finish_info = nullptr;
  other_info_dic.clear();
  // The attack under way outlives a restart, so that a battle that a reconnection brings back shows its two sides and
  // its re-fight knows its opponent; the next attack replaces it.
}

void ArenaModel::SendC2M_ARENA_GET_ARENA_INFO() { Network::SendProbuf<C2M_ARENA_GET_ARENA_INFO>(); }

void ArenaModel::SendC2M_ARENA_REFRESH(bool use_ticket) {
  Network::SendProbuf(Make<C2M_ARENA_REFRESH>([&](auto& r) { r.use_ticket = use_ticket; }));
}

// `enemy` and `lineup` must not be null, since both are read here; `fanji_data` may be, as a
// re-fight passes none.
void ArenaModel::SendC2M_ARENA_START_PK(const Ref<ArenaEnemy>& enemy, const Ref<ZhenRongDetail>& lineup,
                                        const Ref<FanjiInfo>& fanji_data, bool isrefight) {
  _attack_lineup = lineup;
  _attack_enemy = enemy;
  Network::SendProbuf(Make<C2M_ARENA_START_PK>([&](auto& r) {
    r.arena_id = enemy->id;
    r.zhenrong_id = lineup->id;
    r.fanji = fanji_data;
    r.timestamp = enemy->timestamp;
    r.refight = isrefight;
  }));
}

void ArenaModel::SendC2M_ARENA_MARK_READED(int32_t readed_pklog) {
  Network::SendProbuf(Make<C2M_ARENA_MARK_READED>([&](auto& r) { r.readed_pklog = readed_pklog; }));
}

void ArenaModel::SendC2M_ARENA_GET_PK_LOG(int32_t timestamp) {
  Network::SendProbuf(Make<C2M_ARENA_GET_PK_LOG>([&](auto& r) { r.timestamp = timestamp; }));
}

void ArenaModel::SendC2M_ARENA_GET_TARGET_ARENA_INFO(int32_t arena_id) {
  Network::SendProbuf(Make<C2M_ARENA_GET_TARGET_ARENA_INFO>([&](auto& r) { r.arena_id = arena_id; }));
}

void ArenaModel::SendC2M_ARENA_FETCH_OVER_DAY_REWARD() { Network::SendProbuf<C2M_ARENA_FETCH_OVER_DAY_REWARD>(); }

void ArenaModel::RecvM2C_ARENA_GET_ARENA_INFO(const Ref<M2C_ARENA_GET_ARENA_INFO>& reply) {
  arena_info = reply;
  OnRecvArenaInfo.Invoke();
}

// Nothing is stored and no arena event is raised: the battle starts from the fight model.
void ArenaModel::RecvM2C_ARENA_FIGHT_INFO(const Ref<M2C_ARENA_FIGHT_INFO>& reply) {
  PluginMM::fight->model->OnGetFightInfo(reply->fight_info);
}

void ArenaModel::RecvM2C_ARENA_BATTLE_FIN(const Ref<M2C_ARENA_BATTLE_FIN>& reply) {
  arena_finish_info = reply;
  OnRecvBattleFin.Invoke();
}

void ArenaModel::RecvM2C_ARENA_CH_LOG_INFO(const Ref<M2C_ARENA_CH_LOG_INFO>& reply) {
  arena_log_base = reply;
  OnRecvLogInfo.Invoke();
}

// An absent list stays as it came, unsorted.
void ArenaModel::RecvM2C_ARENA_GET_PK_LOG(const Ref<M2C_ARENA_GET_PK_LOG>& reply) {
  // Each reply replaces the whole list; entries of an earlier one are not merged in.
  arena_log_list = reply;
  if (reply->pk_logs) {
    // Sorted in place through the shared reference, so `arena_log_list` has the new order before
    // the event: timestamps 100, 300, 200 become 300, 200, 100.
    reply->pk_logs->Sort(
        [](const Ref<ArenaPkLog>& a, const Ref<ArenaPkLog>& b) { return a->timestamp > b->timestamp; });
  }
  OnRecvArenaLogList.Invoke();
}

void ArenaModel::RecvM2C_ARENA_GET_TARGET_ARENA_INFO(const Ref<M2C_ARENA_GET_TARGET_ARENA_INFO>& reply) {
  OnRecvGetTargetArenaInfo.Invoke(reply->arena);
}

void ArenaModel::RecvM2C_ARENA_ENEMY_INFO_UPDATE(const Ref<M2C_ARENA_ENEMY_INFO_UPDATE>& reply) {
  // Without a first reply there is no list to patch, and the update is dropped unannounced.
  if (!arena_info) return;
  if (arena_info->enemies) {
    auto& enemies = *arena_info->enemies;
    for (int i = 0; i < enemies.size(); ++i) {
      // An opponent keeps its place in the list; an id that is not listed changes nothing and is
      // not added, yet the event below still goes out.
      if (enemies[i]->id == reply->enemy->id) enemies[i] = reply->enemy;
    }
  }
  OnRecvArenaUpdate.Invoke(reply->enemy);
}

void ArenaModel::RecvM2C_ARENA_FETCH_OVER_DAY_REWARD(const Ref<M2C_ARENA_FETCH_OVER_DAY_REWARD>& reply) {
  // Patches the kept reply, so that `arena_info` does not show the old reward time until it is
  // next fetched. The event is raised even when there is nothing to patch.
  if (arena_info) arena_info->over_day_rewards = reply->over_day_rewards;
  OnRecvOverDayReward.Invoke();
}

Ref<ChArenaInfo> ArenaModel::OwnStanding() const { return arena_info ? arena_info->arena : nullptr; }

Ref<PackZhenRong::ZhenRongContainHeros> ArenaModel::GetOtherZhenrongInfo(std::string_view unique_key) const {
  // The map's default ordering compares only std::string keys, hence the copy. Using find also
  // keeps a miss from adding an entry.
  const auto found = other_info_dic.find(std::string(unique_key));
  return found == other_info_dic.end() ? nullptr : found->second->other;
}

}  // namespace dravik
