#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

class GangBossControl;
namespace PackGangBoss {
struct B2C_GANG_BOSS_INFO;
struct B2C_GANG_BOSS_SET_NEXT_STAR;
struct B2C_GANG_BOSS_TOPLIST;
struct M2C_GANG_BOSS_BATTLE_INFO;
struct M2C_GANG_BOSS_FINISH;
struct M2C_GANG_BOSS_HP_UPDATE;
}  // namespace PackGangBoss

/// The old guild boss's state, as the server sends it of its own accord and with each battle's end. The client never
/// asks for it, and keeps it through a reconnection, but not into another account.
class GangBossModel : public Model {
 public:
  void OnAppInit() override;
  void OnRestart() override;

  /// Sends nothing: the server sends the state when it will.
  void SendC2B_GANG_BOSS_INFO(bool is_all) {}
  void SendC2B_GANG_BOSS_SET_NEXT_STAR(int32_t next_star);
  void SendC2B_GANG_BOSS_TOPLIST();
  /// `use_equip` 1 pays the challenge with a ticket.
  void SendC2B_GANG_BOSS_ENTRY(int32_t zhenrong_id, int32_t use_equip);

  Weak<GangBossControl> control;
  MyEvent<> RecvSetNextStar;
  MyEvent<> RecvGangBossInfo;
  MyEvent<Ref<PackGangBoss::M2C_GANG_BOSS_FINISH>> RecvGangBossFinish;
  /// Null until the first state.
  Ref<PackGangBoss::B2C_GANG_BOSS_INFO> boss_info;
  MyEvent<Ref<PackGangBoss::B2C_GANG_BOSS_TOPLIST>> RecvTopList;
  MyEvent<Ref<PackGangBoss::M2C_GANG_BOSS_HP_UPDATE>> RecvHpUpdate;

 private:
  void OnEnterScene(const Ref<PackGangBoss::M2C_GANG_BOSS_BATTLE_INFO>& data);
  void RecvB2C_GANG_BOSS_INFO(const Ref<PackGangBoss::B2C_GANG_BOSS_INFO>& data);
  void RecvB2C_GANG_BOSS_SET_NEXT_STAR(const Ref<PackGangBoss::B2C_GANG_BOSS_SET_NEXT_STAR>& data);
  void RecvM2C_GANG_BOSS_FINISH(const Ref<PackGangBoss::M2C_GANG_BOSS_FINISH>& data);
  void RecvB2C_GANG_BOSS_TOPLIST(const Ref<PackGangBoss::B2C_GANG_BOSS_TOPLIST>& data);
  void RecvM2C_GANG_BOSS_HP_UPDATE(const Ref<PackGangBoss::M2C_GANG_BOSS_HP_UPDATE>& data);
};

}  // namespace dravik
