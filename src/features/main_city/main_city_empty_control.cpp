#include "features/main_city/main_city_empty_control.h"

namespace dravik {

// TODO(main_city): register for sort 5, show the map once the campaign's progress is in, and play its stories.
void MainCityEmptyControl::OnAppInit() {}
Routine MainCityEmptyControl::Prepare() { co_return; }
void MainCityEmptyControl::EnterScene() {}
void MainCityEmptyControl::LeaveScene() {}
Routine MainCityEmptyControl::CheckScenario() { co_return; }

}  // namespace dravik
