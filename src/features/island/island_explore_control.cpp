#include "features/island/island_explore_control.h"

#include "data/db/tables/city.h"
#include "data/entity/city.h"
#include "features/island/island_messages.h"

namespace dravik {
namespace {

constexpr int32_t kLocked = 0;
constexpr int32_t kIdle = 1;
constexpr int32_t kFinished = 3;
constexpr int32_t kMonthCardTeam = 2;
constexpr int32_t kFullHelpSet = 5;

/// Whether the points left after every team of a smaller id reach the team's own price.
bool CanUnlock(const PackIslandExplore::M2C_GET_ISLAND_LIST_INFO& info, int32_t team_id) {
  const auto team = DB::IslandExploreTeamMap[team_id];
  if (team->type == kMonthCardTeam) return false;
  int32_t left = info.explore_point;
  for (const Ref<entity::IslandExploreTeam>& row : DB::IslandExploreTeamList) {
    if (row->id < team_id) left -= row->points;
  }
  return left >= team->points;
}

}  // namespace

// TODO(island): ask for the expeditions, their log and the lent heroes.
void IslandExploreControl::RequestExploreData() {}

// TODO(island): ask for the expeditions and the heroes on offer.
void IslandExploreControl::OnShowGangPanel() {}

int32_t IslandExploreControl::GetRedDotNumber() const {
  int32_t number = 0;
  const auto& info = model->ExploreInfo;
  if (info && info->team_list) {
    bool free_island = false;
    for (const auto& island : info->island_list) free_island |= island->unlock == 1 && island->team_id == 0;
    for (const auto& team : info->team_list) {
      if (team->state == kFinished || (team->state == kIdle && free_island)) ++number;
      if (team->state == kLocked && CanUnlock(*info, team->team_id)) ++number;
    }
  }
  if (model->SelfHelpList.size() < kFullHelpSet) ++number;
  if (HasUnFetchLog()) ++number;
  return number;
}

bool IslandExploreControl::HasUnFetchLog() const {
  for (const auto& entry : model->SelfHelpLog) {
    if (entry->award == 0) return true;
  }
  return false;
}

// TODO(island): the expedition's task window.
void IslandExploreControl::ShowTaskPanel(int32_t /*island_id*/, int32_t /*team_id*/) {}

// TODO(island): the expedition's result window.
void IslandExploreControl::ShowResultPanel(const Ref<PackIslandExplore::M2C_FINISH_ISLAND_EXPLORE>& /*result*/) {}

// TODO(island): the lent heroes' board.
void IslandExploreControl::ShowToplistPanel() { model->GetToplistInfo(); }

// TODO(island): the lent heroes' window.
void IslandExploreControl::ShowHelpPanel() { model->GetSelfHeroLikeInfo(); }

}  // namespace dravik
