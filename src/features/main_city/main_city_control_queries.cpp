#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"

namespace dravik {

// TODO(main_city): what the timers and the watch tower hold now.
int MainCityControl::GetCurrentNumByCdInfo(const Ref<PackBuildings::BuildingsCdInfo>& cd_info) { return 0; }
float MainCityControl::GetTowerChanliang(const Ref<PackWatchTower::WatchTower>& tower) { return 0; }
float MainCityControl::GetTowerIronChanliang(const Ref<PackWatchTower::WatchTower>& tower) { return 0; }
int MainCityControl::GetCurrentNumInTower(const Ref<PackWatchTower::WatchTower>& tower) { return 0; }
int MainCityControl::GetCurrentIronInTower(const Ref<PackWatchTower::WatchTower>& tower) { return 0; }
bool MainCityControl::IsCollegeFull(const Ref<PackBuildings::BuildingsCollege>& college) { return true; }
Optional<std::string> MainCityControl::GetUpgradeTimeStr(const Detail& build_info) { return std::nullopt; }

// TODO(main_city): searches over the positions.
bool MainCityControl::HasIdleCollege() const { return false; }
MainCityControl::Detail MainCityControl::GetMaxCollegeInfo() const { return nullptr; }
bool MainCityControl::IsMaxLevelCollege(const Detail& colledge) const { return false; }
bool MainCityControl::IsCanFreeUpgrade(int build_pos_id) const { return false; }
bool MainCityControl::IsAllBuildingMaxLevel() { return false; }
bool MainCityControl::CheckCanBuildingOrUpgrade() { return model->BuildingTeamFree > 0; }
int MainCityControl::GetVitCanFetch() const { return 0; }
void MainCityControl::SelectMaxCollege() {}
void MainCityControl::SelectEmptyLianjin() {}
void MainCityControl::SelectMinLevelIronHouse() {}
void MainCityControl::ShowIdleDaxueMinPanel() {}
void MainCityControl::ShowIdleDaxuePanel() {}
void MainCityControl::ShowMaxLevelDaxueUpgradePanel() {}
void MainCityControl::FetchVit() {}

// TODO(main_city): the building windows.
void MainCityControl::ShowFunctionPanel(int building_base_id, const Detail& info) {}
void MainCityControl::ShowBuildingTotalPanel() {}
bool MainCityControl::IsTotalPanelVisable() const { return false; }
void MainCityControl::ShowUpgradePanel(const Detail& build_info) {}
void MainCityControl::ShowBuilidngListPanel(int postion_id) {}
void MainCityControl::ShowBuildMovePanel(const Detail& move_build) {}
void MainCityControl::ShowAddResSpeedPanel(const Detail& build_info) {}
void MainCityControl::ShowArenaPanel(const Detail& building_info) {}
void MainCityControl::ShowSpeedupPanel(const Detail& build_info, BuildingSpeedUpSort sort) {}

}  // namespace dravik
