#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

class GangBossNewControl;
namespace PackGangBossNew {
struct B2C_GANG_BOSS_NEW_INFO;
struct B2C_GANG_BOSS_NEW_PK_HISTORY;
struct B2C_GANG_BOSS_NEW_TOPLIST;
struct M2C_GANG_BOSS_NEW_BATTLE_INFO;
struct M2C_GANG_BOSS_NEW_FINISH;
struct M2C_GANG_BOSS_NEW_HP_UPDATE;
}  // namespace PackGangBossNew

/// The new guild boss's last reply of each kind, each replaced whole by the next; a restart forgets them all.
class GangBossNewModel : public Model {
 public:
  void OnAppInit() override;
  void OnRestart() override;

  /// Sent as 5460; `is_all` false from the mode hub.
  void SendC2B_GANG_BOSS_NEW_INFO(bool is_all);
  void SendC2B_GANG_BOSS_NEW_TOPLIST();
  /// Sent as 5459.
  void SendC2B_GANG_BOSS_NEW_ENTRY(int32_t zhenrong_id, int32_t use_equip);
  /// From the last history's timestamp, 0 before the first.
  void SendC2B_GANG_BOSS_NEW_PK_HISTORY();

  Weak<GangBossNewControl> control;
  /// Null until the first reply and after a restart.
  Ref<PackGangBossNew::B2C_GANG_BOSS_NEW_INFO> boss_info;
  Ref<PackGangBossNew::B2C_GANG_BOSS_NEW_TOPLIST> toplist_info;
  Ref<PackGangBossNew::M2C_GANG_BOSS_NEW_FINISH> finish_info;
  Ref<PackGangBossNew::B2C_GANG_BOSS_NEW_PK_HISTORY> history_info;
  MyEvent<> RecvBossInfo;
  MyEvent<> RecvToplist;
  MyEvent<Ref<PackGangBossNew::M2C_GANG_BOSS_NEW_HP_UPDATE>> RecvHpUpdate;  ///< Not kept.
  MyEvent<> RecvFinishInfo;
  MyEvent<> RecvHistoryInfo;

 private:
  void OnEnterScene(const Ref<PackGangBossNew::M2C_GANG_BOSS_NEW_BATTLE_INFO>& data);
  void RecvB2C_GANG_BOSS_NEW_INFO(const Ref<PackGangBossNew::B2C_GANG_BOSS_NEW_INFO>& data);
  void RecvB2C_GANG_BOSS_NEW_TOPLIST(const Ref<PackGangBossNew::B2C_GANG_BOSS_NEW_TOPLIST>& data);
  void RecvM2C_GANG_BOSS_NEW_FINISH(const Ref<PackGangBossNew::M2C_GANG_BOSS_NEW_FINISH>& data);
  void RecvM2C_GANG_BOSS_NEW_HP_UPDATE(const Ref<PackGangBossNew::M2C_GANG_BOSS_NEW_HP_UPDATE>& data);
  void RecvB2C_GANG_BOSS_NEW_PK_HISTORY(const Ref<PackGangBossNew::B2C_GANG_BOSS_NEW_PK_HISTORY>& data);
};

}  // namespace dravik
