#include "features/main_city/main_city_model.h"

#include "data/entity/city.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"

namespace dravik {

// TODO(main_city): the town's requests, replies and pushes.
void MainCityModel::OnAppInit() {}
void MainCityModel::OnRestart() { BuildingDict.clear(); }
void MainCityModel::OpenEmptyArea(int tollgate_id) {}
void MainCityModel::Build(int postion_id, int building_base_id, bool use_gold) {}
void MainCityModel::UpGradeBuilding(int postion_id, int building_base_id, bool use_gold, int gold_num) {}
void MainCityModel::ChangePostion(int from, int to) {}
void MainCityModel::SpeedUpBuilding(int postion_id, int building_base_id, int cd_id, int equip_id, int equip_num,
                                    bool use_gold) {}
void MainCityModel::SpeedUpRes(int postion_id, int building_base_id, int equip_id, int equip_num, bool use_gold) {}
void MainCityModel::FetchResource(int postion_id, int building_base_id, int cd_id) {}
void MainCityModel::FectchTower(int build_base_id) {}
void MainCityModel::RefreshPostion(int postion_id) {}

MainCityModel::Detail MainCityModel::GetBuildingDetail(int building_pos_id) const {
  const auto found = BuildingDict.find(building_pos_id);
  return found == BuildingDict.end() ? nullptr : found->second;
}

// TODO(main_city): the production, the next plot and the upgrade table.
Ref<entity::BuildingsUpgrade> MainCityModel::GetBuildingUpgradeInfo(int building_base_id, int level) { return nullptr; }
void MainCityModel::UpdateNextBuildPostion() {}
void MainCityModel::UpdateEachHourResource() { EventResourceSpeedUpdate.Invoke(); }

}  // namespace dravik
