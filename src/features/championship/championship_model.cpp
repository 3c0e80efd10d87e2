/*
 * Sends the championship's requests and stores the server's replies, raising an event once the
 * stored data is up to date so that listeners can read it from the model. Two replies differ: the
 * fight's set-up goes on to the battle's model, and the season is stored without an event. The log
 * is the only record gathered over several replies; `pklog_timestamp` follows its newest entry and
 * starts the next request.
 */
#include "features/championship/championship_model.h"

#include "battle/control/fight_control.h"
#include "battle/control/fight_model.h"
#include "core/module/plugin_mm.h"
#include "features/championship/championship_messages.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"

namespace dravik {

using namespace PackChampionships;

// Callbacks are added here and not in InitData, which runs again at each restart.
void ChampionshipModel::OnAppInit() {
  InitData();
  OpcodeMap::AddCallback(this, &ChampionshipModel::RecvM2C_CHAMPION_SHIP_GET_INFO);
  OpcodeMap::AddCallback(this, &ChampionshipModel::RecvM2C_CHAMPION_SHIP_BATTLE_INFO);
  OpcodeMap::AddCallback(this, &ChampionshipModel::RecvM2C_CHAMPION_SHIP_BAOMING);
  OpcodeMap::AddCallback(this, &ChampionshipModel::RecvM2C_CHAMPION_SHIP_GET_GLOBAL_INFO);
  OpcodeMap::AddCallback(this, &ChampionshipModel::RecvM2C_CHAMPION_SHIP_BATTLE_FINISH);
  OpcodeMap::AddCallback(this, &ChampionshipModel::RecvM2C_CHAMPION_SHIP_GET_HISTORY);
  OpcodeMap::AddCallback(this, &ChampionshipModel::RecvM2C_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS);
  OpcodeMap::AddCallback(this, &ChampionshipModel::RecvM2C_CHAMPION_SHIP_GET_TOPLIST);
}

void ChampionshipModel::OnRestart() { InitData(); }

void ChampionshipModel::InitData() {
  info_data = nullptr;
  finish_info = nullptr;
  history_info = nullptr;
  // Must be cleared together with the log: with an old time left here, the next request would skip
  // the fights just dropped.
  pklog_timestamp = 0;
}

void ChampionshipModel::SendC2M_CHAMPION_SHIP_GET_INFO() { Network::SendProbuf<C2M_CHAMPION_SHIP_GET_INFO>(); }
void ChampionshipModel::SendC2M_CHAMPION_SHIP_BAOMING() { Network::SendProbuf<C2M_CHAMPION_SHIP_BAOMING>(); }
void ChampionshipModel::SendC2M_CHAMPION_SHIP_START_PK() { Network::SendProbuf<C2M_CHAMPION_SHIP_START_PK>(); }

void ChampionshipModel::SendC2M_CHAMPION_SHIP_GET_HISTORY() {
  Network::SendProbuf(Make<C2M_CHAMPION_SHIP_GET_HISTORY>([&](auto& r) { r.timestamp = pklog_timestamp; }));
}

void ChampionshipModel::SendC2M_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS(int32_t times) {
  Network::SendProbuf(Make<C2M_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS>([&](auto& r) { r.win_times = times; }));
}

void ChampionshipModel::SendC2M_CHAMPION_SHIP_GET_TOPLIST() { Network::SendProbuf<C2M_CHAMPION_SHIP_GET_TOPLIST>(); }

void ChampionshipModel::RecvM2C_CHAMPION_SHIP_GET_INFO(const Ref<M2C_CHAMPION_SHIP_GET_INFO>& reply) {
  // After the first reply `info_data` is never null until a restart, so null means no answer yet,
  // while a null `ch_info` inside it means not signed up.
  info_data = reply ? reply : New<M2C_CHAMPION_SHIP_GET_INFO>();
  RecvChampionshipInfo.Invoke();
}

void ChampionshipModel::RecvM2C_CHAMPION_SHIP_BATTLE_INFO(const Ref<M2C_CHAMPION_SHIP_BATTLE_INFO>& reply) {
  PluginMM::fight->model->OnGetFightInfo(reply->fight_info);
}

void ChampionshipModel::RecvM2C_CHAMPION_SHIP_BAOMING(const Ref<M2C_CHAMPION_SHIP_BAOMING>& /*reply*/) {
  RecvSignUp.Invoke();
}

void ChampionshipModel::RecvM2C_CHAMPION_SHIP_GET_GLOBAL_INFO(const Ref<M2C_CHAMPION_SHIP_GET_GLOBAL_INFO>& reply) {
  global_info = reply;
}

void ChampionshipModel::RecvM2C_CHAMPION_SHIP_BATTLE_FINISH(const Ref<M2C_CHAMPION_SHIP_BATTLE_FINISH>& reply) {
  finish_info = reply;
  RecvFinishInfo.Invoke();
}

void ChampionshipModel::RecvM2C_CHAMPION_SHIP_GET_HISTORY(const Ref<M2C_CHAMPION_SHIP_GET_HISTORY>& reply) {
  // The first reply becomes the log itself; later ones have their entries appended to it.
  if (!history_info) {
    history_info = reply;
  } else if (reply && reply->pk_logs && !reply->pk_logs.empty()) {
    for (const Ref<PKHistory>& entry : reply->pk_logs) history_info->pk_logs.Ensure().push_back(entry);
  }
  // Covers an empty first reply, or one without a list, so that the sort and the index below have
  // a list to work on.
  if (!history_info || !history_info->pk_logs) {
    history_info = Make<M2C_CHAMPION_SHIP_GET_HISTORY>([](auto& r) { r.pk_logs = Array<Ref<PKHistory>>{}; });
  }
  // Newer fights were appended at the end, so the whole list is sorted again: 250, 100 with 300
  // added becomes 300, 250, 100, and the next request starts from 300.
  history_info->pk_logs->Sort(
      [](const Ref<PKHistory>& a, const Ref<PKHistory>& b) { return a->timestamp > b->timestamp; });
  if (!history_info->pk_logs.empty()) pklog_timestamp = history_info->pk_logs[0]->timestamp;
  RecvHistoryInfo.Invoke();
}

void ChampionshipModel::RecvM2C_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS(
    const Ref<M2C_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS>& reply) {
  // An empty or undecodable reply names no count to mark; its listeners hear of it all the same.
  if (reply && info_data && info_data->ch_info && info_data->ch_info->today) {
    // The list is absent until a chest has been fetched, hence Ensure. It is marked before the
    // event, so listeners that redraw already see the chest as fetched.
    info_data->ch_info->today->today_rewarded.Ensure().push_back(reply->win_times);
  }
  RecvTimesReward.Invoke(reply);
}

void ChampionshipModel::RecvM2C_CHAMPION_SHIP_GET_TOPLIST(const Ref<M2C_CHAMPION_SHIP_GET_TOPLIST>& reply) {
  toplist_info = reply;
  RecvToplist.Invoke();
}

}  // namespace dravik
