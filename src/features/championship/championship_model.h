#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

namespace PackChampionships {
struct M2C_CHAMPION_SHIP_BAOMING;
struct M2C_CHAMPION_SHIP_BATTLE_FINISH;
struct M2C_CHAMPION_SHIP_BATTLE_INFO;
struct M2C_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS;
struct M2C_CHAMPION_SHIP_GET_GLOBAL_INFO;
struct M2C_CHAMPION_SHIP_GET_HISTORY;
struct M2C_CHAMPION_SHIP_GET_INFO;
struct M2C_CHAMPION_SHIP_GET_TOPLIST;
}  // namespace PackChampionships

/// The championship's records as the server sends them, each announced as it comes. It opens no window; the panels
/// derive the season's phase from `global_info` and the server's time.
class ChampionshipModel : public Model {
 public:
  void OnAppInit() override;
  /// The player's standing and log go; the season and the board stay until the server replaces them.
  void OnRestart() override;

  void SendC2M_CHAMPION_SHIP_GET_INFO();
  void SendC2M_CHAMPION_SHIP_BAOMING();
  void SendC2M_CHAMPION_SHIP_START_PK();
  /// From `pklog_timestamp`, so that only newer fights come.
  void SendC2M_CHAMPION_SHIP_GET_HISTORY();
  void SendC2M_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS(int32_t times);
  void SendC2M_CHAMPION_SHIP_GET_TOPLIST();

  /// The season; kept over a restart until the next 6760.
  Ref<PackChampionships::M2C_CHAMPION_SHIP_GET_GLOBAL_INFO> global_info;
  /// The player's standing (`ch_info` absent: not signed up) and the next opponent.
  Ref<PackChampionships::M2C_CHAMPION_SHIP_GET_INFO> info_data;
  Ref<PackChampionships::M2C_CHAMPION_SHIP_BATTLE_FINISH> finish_info;
  /// The log gathered so far, newest first.
  Ref<PackChampionships::M2C_CHAMPION_SHIP_GET_HISTORY> history_info;
  /// The season's board; kept over a restart until the next 6767.
  Ref<PackChampionships::M2C_CHAMPION_SHIP_GET_TOPLIST> toplist_info;
  /// Of the newest log entry held; 0 for none.
  int32_t pklog_timestamp = 0;

  MyEvent<> RecvChampionshipInfo;
  MyEvent<> RecvSignUp;
  MyEvent<> RecvFinishInfo;
  MyEvent<> RecvHistoryInfo;
  MyEvent<Ref<PackChampionships::M2C_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS>> RecvTimesReward;
  MyEvent<> RecvToplist;

 private:
  void InitData();
  void RecvM2C_CHAMPION_SHIP_GET_INFO(const Ref<PackChampionships::M2C_CHAMPION_SHIP_GET_INFO>& reply);
  void RecvM2C_CHAMPION_SHIP_BATTLE_INFO(const Ref<PackChampionships::M2C_CHAMPION_SHIP_BATTLE_INFO>& reply);
  void RecvM2C_CHAMPION_SHIP_BAOMING(const Ref<PackChampionships::M2C_CHAMPION_SHIP_BAOMING>& reply);
  void RecvM2C_CHAMPION_SHIP_GET_GLOBAL_INFO(const Ref<PackChampionships::M2C_CHAMPION_SHIP_GET_GLOBAL_INFO>& reply);
  void RecvM2C_CHAMPION_SHIP_BATTLE_FINISH(const Ref<PackChampionships::M2C_CHAMPION_SHIP_BATTLE_FINISH>& reply);
  /// Appends the newer fights to those held, newest first.
  void RecvM2C_CHAMPION_SHIP_GET_HISTORY(const Ref<PackChampionships::M2C_CHAMPION_SHIP_GET_HISTORY>& reply);
  /// Marks the chest's win count fetched, so that it shows so without asking for the standing again.
  void RecvM2C_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS(
      const Ref<PackChampionships::M2C_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS>& reply);
  void RecvM2C_CHAMPION_SHIP_GET_TOPLIST(const Ref<PackChampionships::M2C_CHAMPION_SHIP_GET_TOPLIST>& reply);
};

}  // namespace dravik
