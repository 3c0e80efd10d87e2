#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

namespace PackWorldBoss {
struct B2C_WORLD_BOSS_FINISH;
struct B2C_WORLD_BOSS_GET_KILLERS_INFO;
struct B2C_WORLD_BOSS_GET_TEN_SCORE;
struct B2C_WORLD_BOSS_INFO;
struct B2C_WORLD_BOSS_PK_HISTORY;
struct B2C_WORLD_BOSS_TOPLIST;
struct M2C_WORLD_BOSS_BATTLE_INFO;
struct M2C_WORLD_BOSS_HP_UPDATE;
}  // namespace PackWorldBoss

/// The world boss, one for the whole server: its requests, and the last reply of each kind, announced as it lands.
/// The panels only read what it keeps.
class WorldBossModel : public Model {
 public:
  void OnAppInit() override;
  /// The boss, the board and the history go; the last finish and killers stay.
  void OnRestart() override;

  void SendC2B_WORLD_BOSS_INFO();
  void SendC2B_WORLD_BOSS_TOPLIST();
  void SendC2B_WORLD_BOSS_ENTRY(int32_t zhenrong_id);
  void SendC2B_WORLD_BOSS_PK_HISTORY();
  void SendC2B_WORLD_BOSS_GET_KILLERS_INFO();
  void SendC2B_WORLD_BOSS_SET_STAR(int32_t star);
  /// As the JSON text "{}".
  void SendC2B_WORLD_BOSS_GET_TEN_SCORE();

  /// Its `harms` newest first; null until the first reply and after a restart.
  Ref<PackWorldBoss::B2C_WORLD_BOSS_INFO> boss_info;
  Ref<PackWorldBoss::B2C_WORLD_BOSS_FINISH> finish_info;
  Ref<PackWorldBoss::B2C_WORLD_BOSS_TOPLIST> toplist_info;
  Ref<PackWorldBoss::B2C_WORLD_BOSS_PK_HISTORY> history_info;
  Ref<PackWorldBoss::B2C_WORLD_BOSS_GET_KILLERS_INFO> killer_info;

  MyEvent<> RecvBossInfo;
  MyEvent<> RecvWorldBossFinish;
  MyEvent<Ref<PackWorldBoss::M2C_WORLD_BOSS_HP_UPDATE>> RecvBossHp;  ///< The push is not kept.
  MyEvent<> RecvToplist;
  MyEvent<> RecvHistory;
  MyEvent<> RecvKillerList;
  MyEvent<int32_t> RecvTenScore;  ///< The tenth place's damage, not kept.

 private:
  void OnEnterScene(const Ref<PackWorldBoss::M2C_WORLD_BOSS_BATTLE_INFO>& reply);
  void RecvB2C_WORLD_BOSS_FINISH(const Ref<PackWorldBoss::B2C_WORLD_BOSS_FINISH>& reply);
  void RecvB2C_WORLD_BOSS_INFO(const Ref<PackWorldBoss::B2C_WORLD_BOSS_INFO>& reply);
  void RecvM2C_WORLD_BOSS_HP_UPDATE(const Ref<PackWorldBoss::M2C_WORLD_BOSS_HP_UPDATE>& reply);
  void RecvB2C_WORLD_BOSS_TOPLIST(const Ref<PackWorldBoss::B2C_WORLD_BOSS_TOPLIST>& reply);
  void RecvB2C_WORLD_BOSS_PK_HISTORY(const Ref<PackWorldBoss::B2C_WORLD_BOSS_PK_HISTORY>& reply);
  void RecvB2C_WORLD_BOSS_GET_KILLERS_INFO(const Ref<PackWorldBoss::B2C_WORLD_BOSS_GET_KILLERS_INFO>& reply);
  void RecvB2C_WORLD_BOSS_GET_TEN_SCORE(const Ref<PackWorldBoss::B2C_WORLD_BOSS_GET_TEN_SCORE>& reply);
};

}  // namespace dravik
