#include "features/island/island_explore_model.h"

#include "core/task/task.h"
#include "features/island/island_messages.h"

namespace dravik {

using namespace PackIslandExplore;

// TODO(island): the requests, once the sandbox answers them.
void IslandExploreModel::GetExploreInfo() {}
void IslandExploreModel::UnLockTeam(int32_t /*team_id*/) {}
void IslandExploreModel::GetHelpHeroList() {}
void IslandExploreModel::StartExplore(int32_t /*island_id*/, int32_t /*team_id*/,
                                      const Repeated<TeamMember>& /*members*/) {}
void IslandExploreModel::GetExploreReward(int32_t /*team_id*/) {}
void IslandExploreModel::GetResult(int32_t /*team_id*/) {}
void IslandExploreModel::GiveLike(int32_t /*team_id*/) {}
void IslandExploreModel::GetSelfHelpHeros() {}
void IslandExploreModel::GetSelfHelpLog() {}
void IslandExploreModel::GetHelpLogReward() {}
void IslandExploreModel::SetSelfHelpHeros(const Repeated<int32_t>& /*hero_ids*/) {}
void IslandExploreModel::GetToplistInfo() {}
void IslandExploreModel::GetSelfHeroLikeInfo() {}

}  // namespace dravik
