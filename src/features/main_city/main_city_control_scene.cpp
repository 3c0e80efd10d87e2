#include "features/main_city/building/city_building.h"
#include "features/main_city/main_city_control.h"

namespace dravik {

// TODO(main_city): register for sort 1 and listen to the model, the adverts, the map and the bag.
void MainCityControl::OnAppInit() { InitBuildingTeamStatus(); }

// TODO(main_city): re-arm the first entry after a change of account or server, and clear the town.
void MainCityControl::OnRestart() {}

// TODO(main_city): the overlay panel, the return windows and the building pass.
Routine MainCityControl::Prepare() { co_return; }

// TODO(main_city): hooks, camera, music, ambience, story check and the first-entry sequence.
void MainCityControl::EnterScene() {}

// TODO(main_city): undo the visit and destroy the buildings and lots.
void MainCityControl::LeaveScene() {}

// TODO(main_city): the story of a cleared stage and the storage warnings.
Routine MainCityControl::CheckScenario() { co_return; }

// TODO(main_city): run the first-entry sequence as a scene task.
void MainCityControl::OnFirstEnterMcity() {}

// TODO(main_city): destroy the building and lot objects.
void MainCityControl::ClearAppear() {}

// TODO(main_city): take the town camera from the main camera's parent.
void MainCityControl::InitCamera() {}

// TODO(main_city): the ambience and its three spots.
void MainCityControl::PlayMainCitySound() {}
void MainCityControl::StopMainCitySound() {}

// TODO(main_city): re-order the overlays when asked.
void MainCityControl::OnLateUpdate() {}

// TODO(main_city): redraw the suggested empty plot.
void MainCityControl::OnPackageUpdate() {}

// TODO(main_city): the tutorial's highlights.
Weak<CityBuilding> MainCityControl::PlayGuideEffect(int building_base_id) { return nullptr; }
Weak<CityBuilding> MainCityControl::PlayGuideEffectOnEmepty(int position_id) { return nullptr; }

}  // namespace dravik
