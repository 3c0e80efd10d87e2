/*
 * Drives the island expeditions: it asks the model for data on first entering a scene and when the
 * guild window opens, counts the red dots, and opens the windows. It keeps no expedition data
 * itself; the counts are worked out afresh from the model's latest replies at each call. Requests
 * return at once, so a window can open before its data has come.
 */
#include "features/island/island_explore_control.h"

#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/db/tables/city.h"
#include "data/entity/city.h"
#include "features/island/island_expore_help_panel.h"
#include "features/island/island_expore_result_panel.h"
#include "features/island/island_expore_task_panel.h"
#include "features/island/island_expore_toplist_panel.h"
#include "features/island/island_messages.h"

namespace dravik {
namespace {

// Team states as the server sends them; state 2, exploring, adds no dot.
constexpr int32_t kLocked = 0;
constexpr int32_t kIdle = 1;
constexpr int32_t kFinished = 3;
constexpr int32_t kMonthCardTeam = 2;
constexpr int32_t kFullHelpSet = 5;

/// Whether the points left after every team of a smaller id reach the team's own price. A team without a row, which
/// no price names, never counts.
bool CanUnlock(const PackIslandExplore::M2C_GET_ISLAND_LIST_INFO& info, int32_t team_id) {
  const auto team = DB::IslandExploreTeamMap.Find(team_id);
  if (!team || team->type == kMonthCardTeam) return false;
  // Teams are paid for in id order, so all cheaper ids are charged first, month card team
  // included. With 100 points and prices of 30 and 50, team 2 has 70 left and can be unlocked.
  int32_t left = info.explore_point;
  for (const Ref<entity::IslandExploreTeam>& row : DB::IslandExploreTeamList) {
    if (row->id < team_id) left -= row->points;
  }
  return left >= team->points;
}

}  // namespace

void IslandExploreControl::OnAppInit() {
  PluginMM::scene->FirstEnterScene.AddLisenter(this, &IslandExploreControl::RequestExploreData);
}

void IslandExploreControl::RequestExploreData() {
  model->GetExploreInfo();
  model->GetSelfHelpLog();
  model->GetSelfHelpHeros();
}

void IslandExploreControl::OnShowGangPanel() {
  RequestExploreData();
  model->GetHelpHeroList();
}

int32_t IslandExploreControl::GetRedDotNumber() const {
  int32_t number = 0;
  const auto& info = model->ExploreInfo;
  if (info && info->team_list) {
    bool free_island = false;
    // One unlocked island without a team is enough for every idle team to count: two idle teams
    // and one free island give two dots.
    for (const auto& island : info->island_list) free_island |= island->unlock == 1 && island->team_id == 0;
    for (const auto& team : info->team_list) {
      if (team->state == kFinished || (team->state == kIdle && free_island)) ++number;
      if (team->state == kLocked && CanUnlock(*info, team->team_id)) ++number;
    }
  }
  // Each of these two adds one at most, however many heroes are missing or logs wait. They count
  // even before the island list has come.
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

void IslandExploreControl::ShowTaskPanel(int32_t island_id, int32_t team_id) {
  // An id of 0 stands for no island or no team, as in the `team_id` test of the dot count.
  if (island_id == 0 || team_id == 0) return;
  ShowNew<IslandExporeTaskPanel>(island_id, team_id);
}

void IslandExploreControl::ShowResultPanel(const Ref<PackIslandExplore::M2C_FINISH_ISLAND_EXPLORE>& result) {
  if (const auto shown = FindOne<IslandExporeResultPanel>(); shown && shown->IsShow()) return;
  ShowOne<IslandExporeResultPanel>(result);
}

void IslandExploreControl::ShowToplistPanel() {
  model->GetToplistInfo();
  ShowOne<IslandExporeToplistPanel>();
}

void IslandExploreControl::ShowHelpPanel() {
  model->GetSelfHeroLikeInfo();
  ShowNew<IslandExporeHelpPanel>();
}

}  // namespace dravik
