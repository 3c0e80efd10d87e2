#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

class IslandExploreControl;
class Task;
namespace PackIslandExplore {
struct HelpHeroDetail;
struct HelpHeroInfo;
struct HelpLog;
struct HelpToplist;
struct M2C_GET_ISLAND_LIST_INFO;
struct M2C_UNLOCK_ISLAND_TEAM;
struct B2C_HELP_HERO_LIST;
struct M2C_SET_TEAM_ZHENGRONG;
struct M2C_FINISH_ISLAND_EXPLORE;
struct M2C_FINISH_ISLAND_EXPLORE_AWARD;
struct M2C_GIVE_A_LIKE;
struct M2C_GET_HELP_TEAM_INFO;
struct B2C_GET_HELP_TEAM_LOG;
struct B2C_GET_HELP_LOG_AWARD;
struct M2C_SET_HELP_TEAM_ZHENGRONG;
struct B2C_GET_HELP_TOPLIST;
struct B2C_GET_MY_HELP_HEROS;
struct TeamMember;
}  // namespace PackIslandExplore

/// The player's expeditions as the server last sent them, the heroes lent both ways, their log and board. The
/// decoded replies are kept as they come, and the windows read the same objects.
class IslandExploreModel : public Model {
 public:
  void GetExploreInfo();
  void UnLockTeam(int32_t team_id);
  void GetHelpHeroList();
  void StartExplore(int32_t island_id, int32_t team_id, const Repeated<PackIslandExplore::TeamMember>& members);
  void GetExploreReward(int32_t team_id);
  void GetResult(int32_t team_id);
  void GiveLike(int32_t team_id);
  void GetSelfHelpHeros();
  void GetSelfHelpLog();
  void GetHelpLogReward();
  void SetSelfHelpHeros(const Repeated<int32_t>& hero_ids);
  void GetToplistInfo();
  void GetSelfHeroLikeInfo();

  Weak<IslandExploreControl> control;
  /// The islands, teams and points; null until the first list, and again after a restart.
  Ref<PackIslandExplore::M2C_GET_ISLAND_LIST_INFO> ExploreInfo;
  /// The heroes on offer, the player's own left out; null until the first list.
  Repeated<PackIslandExplore::HelpHeroDetail> HelpHeroList;
  /// The player's lent heroes, by instance id; five make the set.
  Repeated<int32_t> SelfHelpList;
  /// The uses of the lent heroes, newest first.
  Repeated<PackIslandExplore::HelpLog> SelfHelpLog;
  Repeated<PackIslandExplore::HelpHeroInfo> SelfHeroHelpInfo;
  Repeated<PackIslandExplore::HelpToplist> Toplist;

  MyEvent<int32_t> EventTeamUnlock;  ///< The team's id; its state is already 1.
  MyEvent<> EventInfoUpdate;
  /// The guild recounts its dots.
  MyEvent<> EventRreshGangReddot;
  MyEvent<int32_t> EventStartExploreUpdate;  ///< The error id, 0 when started.
  MyEvent<int32_t> EventLikeUpdate;          ///< The team's id.
  MyEvent<> EventToplistUpdate;
  MyEvent<> EventSelfHelpListUpdate;
  MyEvent<> EventSelfHelpLogUpdate;
  MyEvent<> EventSelfHelpInfoUpdate;

 private:
  void OnAppInit() override;
  /// Every account's expeditions and heroes are its own: only a reconnection keeps them.
  void OnRestart() override;

  void ON_M2C_GET_ISLAND_LIST_INFO(const Ref<PackIslandExplore::M2C_GET_ISLAND_LIST_INFO>& reply);
  void ON_M2C_UNLOCK_ISLAND_TEAM(const Ref<PackIslandExplore::M2C_UNLOCK_ISLAND_TEAM>& reply);
  void ON_M2C_HELP_HERO_LIST(const Ref<PackIslandExplore::B2C_HELP_HERO_LIST>& reply);
  void ON_M2C_SET_TEAM_ZHENGRONG(const Ref<PackIslandExplore::M2C_SET_TEAM_ZHENGRONG>& reply);
  void ON_M2C_FINISH_ISLAND_EXPLORE(const Ref<PackIslandExplore::M2C_FINISH_ISLAND_EXPLORE>& reply);
  void ON_M2C_FINISH_ISLAND_EXPLORE_AWARD(const Ref<PackIslandExplore::M2C_FINISH_ISLAND_EXPLORE_AWARD>& reply);
  void ON_M2C_GIVE_A_LIKE(const Ref<PackIslandExplore::M2C_GIVE_A_LIKE>& reply);
  void ON_M2C_GET_HELP_TEAM_INFO(const Ref<PackIslandExplore::M2C_GET_HELP_TEAM_INFO>& reply);
  void ON_M2C_GET_HELP_TEAM_LOG(const Ref<PackIslandExplore::B2C_GET_HELP_TEAM_LOG>& reply);
  void ON_M2C_GET_HELP_LOG_AWARD(const Ref<PackIslandExplore::B2C_GET_HELP_LOG_AWARD>& reply);
  void ON_M2C_SET_HELP_TEAM_ZHENGRONG(const Ref<PackIslandExplore::M2C_SET_HELP_TEAM_ZHENGRONG>& reply);
  void ON_M2C_GET_HELP_TOPLIST(const Ref<PackIslandExplore::B2C_GET_HELP_TOPLIST>& reply);
  void ON_B2C_GET_MY_HELP_HEROS(const Ref<PackIslandExplore::B2C_GET_MY_HELP_HEROS>& reply);
  /// Asks for the list again while some exploring team is past its end, until the server moves it on.
  Routine _UpdateTeamState();

  /// Watches the exploring teams for their end.
  Ref<Task> _task;
};

}  // namespace dravik
