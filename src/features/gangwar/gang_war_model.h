#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

class GangWarControl;
namespace PackGangWar {
struct B2C_FIGHT_RECORD_INFOS;
struct B2C_GANG_SCORE_INFO_LIST;
struct B2C_GANG_WAR_AUTO_APPLY;
struct B2C_GANG_WAR_CHANGE_OCCUPY;
struct B2C_GANG_WAR_ENTER_INFO;
struct B2C_GANG_WAR_FIGHT_RESULT;
struct B2C_GANG_WAR_OCCUPY_INFO;
struct B2C_GANG_WAR_OPEN;
struct B2C_GANG_WAR_QUIT;
struct B2C_GANG_WAR_RANK;
struct B2C_GANG_WAR_VIEW_OCCUPY;
struct B2C_GET_GANG_WAR_POINT_BOX_AWARD;
struct B2C_GET_OWN_GANG_OCCUPY_LIST;
struct B2C_SET_PRE_ATTACK_LOCK;
struct M2C_EXIT_BATTELE_SCENE;
struct M2C_GANG_WAR_APPLY;
struct M2C_GANG_WAR_FIGHT_INFO;
struct M2C_GET_USED_HERO_LIST;
}  // namespace PackGangWar

/// The guild war's requests and the latest reply of each kind that the views read. It keeps each record as it came,
/// and derives nothing but the waiting reborn tip.
class GangWarModel : public Model {
 public:
  void OnAppInit() override;
  /// Forgets the war, its strongholds and the last top lists; the other records and every listener stay.
  void OnRestart() override;

  void SendC2B_GANG_WAR_ENTER_INFO();
  void SendC2B_GANG_WAR_OPEN();
  /// Applies with the defence line-up of mode 20.
  void SendC2M_GANG_WAR_APPLY();
  /// `type` 1 switches the automatic application on, 0 off.
  void SendC2B_GANG_WAR_AUTO_APPLY(int32_t type);
  void SendC2B_GANG_WAR_QUIT();
  void SendC2B_GANG_WAR_OCCUPY_INFO();
  void SendC2B_GANG_WAR_RANK(int32_t cycle, int32_t gang_id);
  void SendC2B_GET_GANG_WAR_POINT_BOX_AWARD();
  void SendC2B_GANG_WAR_CHANGE_OCCUPY(int32_t own_id, int32_t target_id);
  void SendC2B_GANG_WAR_VIEW_OCCUPY(int32_t occupy_id, int32_t gang_id);
  void SendC2B_GET_MY_GANG_OCCUPY_LIST();
  void SendC2M_GANG_WAR_START_PK(int32_t occupy_id);
  void SendC2M_GET_USED_HERO_LIST();
  void SendC2B_GANG_SCORE_INFO_LIST();
  void SendC2B_FIGHT_RECORD_INFOS();
  /// `oper_type` 1 takes the lock before an attack, 2 gives it back; only its low eight bits travel.
  void SendC2B_SET_PRE_ATTACK_LOCK(int32_t occupy_id, int32_t oper_type);

  Weak<GangWarControl> control;
  /// Each null until its first reply. Public, as the views read them, and so named without a leading underscore, as the
  /// models name their public fields.
  Ref<PackGangWar::B2C_GANG_WAR_ENTER_INFO> enter_info;
  Ref<PackGangWar::B2C_GANG_WAR_OCCUPY_INFO> occupy_info;
  Ref<PackGangWar::B2C_GANG_WAR_RANK> rank_info;
  Ref<PackGangWar::B2C_GET_OWN_GANG_OCCUPY_LIST> occupy_list;
  Ref<PackGangWar::M2C_GET_USED_HERO_LIST> used_hero_list;
  Ref<PackGangWar::B2C_GANG_SCORE_INFO_LIST> gang_score_list;
  Ref<PackGangWar::B2C_FIGHT_RECORD_INFOS> gang_record_info;
  Ref<PackGangWar::B2C_GANG_WAR_FIGHT_RESULT> finish_info;
  /// Another guild's strongholds have all risen again, and the war window has not told of it yet.
  bool show_reborn = false;

  MyEvent<> RecvEnterInfo;
  MyEvent<> RecvOccupyInfo;
  MyEvent<> RecvRankInfo;
  /// After every answer to an application, refused or not.
  MyEvent<> RecvApply;
  MyEvent<> RecvAutoApply;
  MyEvent<> RecvQuit;
  /// Own and target stronghold, only when the change was made.
  MyEvent<int32_t, int32_t> RecvChangeOccupy;
  MyEvent<Ref<PackGangWar::B2C_GANG_WAR_VIEW_OCCUPY>> RecvViewOccupyInfo;
  MyEvent<> RecvOccupyList;
  MyEvent<> RecvGetHeroList;
  /// The war's battle scene is to be left.
  MyEvent<> RecvFightFinish;
  MyEvent<> RecvGangScoreList;
  MyEvent<> RecvGangRecordInfo;
  MyEvent<Ref<PackGangWar::B2C_SET_PRE_ATTACK_LOCK>> RecvSetLock;
  MyEvent<> RecvFinishInfo;

 private:
  void RecvB2C_GANG_WAR_ENTER_INFO(const Ref<PackGangWar::B2C_GANG_WAR_ENTER_INFO>& data);
  void RecvM2C_GANG_WAR_APPLY(const Ref<PackGangWar::M2C_GANG_WAR_APPLY>& data);
  void RecvB2C_GANG_WAR_AUTO_APPLY(const Ref<PackGangWar::B2C_GANG_WAR_AUTO_APPLY>& data);
  void RecvB2C_GANG_WAR_QUIT(const Ref<PackGangWar::B2C_GANG_WAR_QUIT>& data);
  void RecvB2C_GANG_WAR_OCCUPY_INFO(const Ref<PackGangWar::B2C_GANG_WAR_OCCUPY_INFO>& data);
  void RecvB2C_GANG_WAR_RANK(const Ref<PackGangWar::B2C_GANG_WAR_RANK>& data);
  void RecvB2C_GANG_WAR_CHANGE_OCCUPY(const Ref<PackGangWar::B2C_GANG_WAR_CHANGE_OCCUPY>& data);
  void RecvB2C_GANG_WAR_VIEW_OCCUPY(const Ref<PackGangWar::B2C_GANG_WAR_VIEW_OCCUPY>& data);
  void RecvB2C_GET_OWN_GANG_OCCUPY_LIST(const Ref<PackGangWar::B2C_GET_OWN_GANG_OCCUPY_LIST>& data);
  void RecvM2C_GET_USED_HERO_LIST(const Ref<PackGangWar::M2C_GET_USED_HERO_LIST>& data);
  void RecvB2C_GANG_WAR_OPEN(const Ref<PackGangWar::B2C_GANG_WAR_OPEN>& data) {}
  void RecvM2C_GANG_WAR_FIGHT_INFO(const Ref<PackGangWar::M2C_GANG_WAR_FIGHT_INFO>& data);
  void RecvM2C_EXIT_BATTELE_SCENE(const Ref<PackGangWar::M2C_EXIT_BATTELE_SCENE>& data);
  void RecvB2C_GET_GANG_WAR_POINT_BOX_AWARD(const Ref<PackGangWar::B2C_GET_GANG_WAR_POINT_BOX_AWARD>& data) {}
  void RecvB2C_FIGHT_RECORD_INFOS(const Ref<PackGangWar::B2C_FIGHT_RECORD_INFOS>& data);
  void RecvB2C_GANG_SCORE_INFO_LIST(const Ref<PackGangWar::B2C_GANG_SCORE_INFO_LIST>& data);
  void RecvB2C_SET_PRE_ATTACK_LOCK(const Ref<PackGangWar::B2C_SET_PRE_ATTACK_LOCK>& data);
  void RecvB2C_GANG_WAR_FIGHT_RESULT(const Ref<PackGangWar::B2C_GANG_WAR_FIGHT_RESULT>& data);
};

}  // namespace dravik
