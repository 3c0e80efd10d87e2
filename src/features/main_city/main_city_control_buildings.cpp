#include "features/main_city/building/city_building.h"
#include "features/main_city/building/city_building_head_node.h"
#include "features/main_city/main_city_control.h"

namespace dravik {

// TODO(main_city): build every position's object, one a frame.
Routine MainCityControl::InitBuildingList() { co_return; }

// TODO(main_city): look the building objects up.
Weak<CityBuilding> MainCityControl::GetCityBuilding(int postion_id) const { return nullptr; }
Weak<CityBuilding> MainCityControl::GetCityBuildingByBaseId(int buildings_base_id) const { return nullptr; }
Weak<CityBuilding> MainCityControl::GetEmptyAreaId() const { return nullptr; }

// TODO(main_city): the decoration 617001.
void MainCityControl::CreateTmpBuilding() {}

// TODO(main_city): the lots, their clouds, the next lot and its overlay.
void MainCityControl::InitEmptyInfo() {}
void MainCityControl::UpdateEmptyNextOpen(bool update_cloud) {}
void MainCityControl::UpdateEmptyNextOpenAnim() { UpdateEmptyNextOpen(false); }
void MainCityControl::SetEmptyRoot(const Weak<SceneObject>& empty_root) {}
void MainCityControl::UpdateEmptyBlock() {}

// TODO(main_city): hand the changed detail to its building.
void MainCityControl::OnBuildStatusUpdate(Detail info) {}

// TODO(main_city): the overlays' draw order.
void MainCityControl::SortHeadPanel() {}
int MainCityControl::SortBuildingByDistance(const Weak<CityBuilding>& a, const Weak<CityBuilding>& b) { return 0; }

// TODO(main_city): nodes of the overlay panel.
Ref<CityBuildingHeadNode> MainCityControl::GetHeadPanelNode() { return nullptr; }
void MainCityControl::ReleaseHeadPanelNode(const Ref<CityBuildingHeadNode>& node) {}
Weak<SceneObject> MainCityControl::GetBuildHeadInfoObj(int pos_id) const { return nullptr; }

// TODO(main_city): the buildings' light maps.
void MainCityControl::InitBuildingLightMap() {}
void MainCityControl::SetBuildingLightMap(const Weak<SceneObject>& go, LightMapAngleType type, int res_id) {}

// TODO(main_city): the town's projected shadow.
void MainCityControl::SetDrawTargetObj(const Weak<SceneObject>& draw) {}
void MainCityControl::UpdateShadow() {}
void MainCityControl::ShowShadow(bool show) {}

}  // namespace dravik
