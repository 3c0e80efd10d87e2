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
  /// Watches the exploring teams for their end.
  Ref<Task> _task;
};

}  // namespace dravik
