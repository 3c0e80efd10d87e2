#include "features/main_city/main_city_control.h"

namespace dravik {

// TODO(main_city): re-open the window of the mode that the player comes back from.
void MainCityControl::ShowLastBehaviorPanel() {}
void MainCityControl::ShowLastBehaviorPanel_Tollgate() {}
void MainCityControl::ShowLastBehaviorPanel_Arena() {}
void MainCityControl::ShowLastBehaviorPanel_GangBoss() {}
void MainCityControl::ShowLastBehaviorPanel_Babel() {}
void MainCityControl::ShowLastBehaviorPanel_WorldBoss() {}
void MainCityControl::ShowLastBehaviorPanel_ActGangBoss() {}
void MainCityControl::ShowLastBehaviorPanel_ActTollgate() {}
void MainCityControl::ShowLastBehaviorPanel_Championship() {}
void MainCityControl::ShowLastBehaviorPanel_PVPTest() {}
void MainCityControl::ShowLastBehaviorPanel_GangWar() {}
void MainCityControl::ShowLastBehaviorPanel_GangBossNew() {}

// TODO(main_city): keep an open item-source window across a visit elsewhere.
void MainCityControl::SaveLeaveStatus() {}
void MainCityControl::CheckShowLeaveStatus() {}
void MainCityControl::ClearLeaveStatus() { _saved_panel_info = nullptr; }

}  // namespace dravik
