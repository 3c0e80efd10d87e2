#include "features/main_city/building_team_status.h"
#include "features/main_city/main_city_control.h"

namespace dravik {

void MainCityControl::InitBuildingTeamStatus() {
  _building_team_status = {New<BuilddingTeamStatus>(), New<BuilddingTeamStatus>()};
  _building_team_status[1]->status = BuilddingTeamStatus::Status::unopen;
}

// TODO(main_city): the teams' work from the model.
void MainCityControl::UpdateBuildingTeamStatus() { EventTeamStatusUpdate.Invoke(); }

// TODO(main_city): lead the player to the team's work, or to what to build next.
void MainCityControl::OnClickBuildingTeam(const Ref<BuilddingTeamStatus>& team_status) {}

}  // namespace dravik
