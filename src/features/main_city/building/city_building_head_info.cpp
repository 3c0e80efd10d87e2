#include "features/main_city/building/city_building_head_info.h"

#include "core/task/task_runners.h"
#include "features/main_city/building/city_building.h"
#include "features/main_city/building/city_building_head_node.h"
#include "features/main_city/main_city_messages.h"

namespace dravik {

CityBuildingHeadInfo::CityBuildingHeadInfo(const Weak<CityBuilding>& building)
    : _building(building), _building_info(building->GetBuildingInfo()) {}
CityBuildingHeadInfo::~CityBuildingHeadInfo() = default;

// TODO(main_city): the overlay's head and attribute parts, its routines and its clicks.
void CityBuildingHeadInfo::UpdateBuildingInfo(Detail detail) {
  if (detail) _building_info = std::move(detail);
}
void CityBuildingHeadInfo::Show() {}
void CityBuildingHeadInfo::Hide() {}
void CityBuildingHeadInfo::SetVisible(bool visible) { _visible = visible; }
void CityBuildingHeadInfo::Destroy() {}
void CityBuildingHeadInfo::UpdateUI() {}
void CityBuildingHeadInfo::UpdateHead() {}
void CityBuildingHeadInfo::UpdateAttrib() {}
void CityBuildingHeadInfo::SetSelected(bool selected) { _is_selected = selected; }
void CityBuildingHeadInfo::OnClick(const std::string& id) {}
void CityBuildingHeadInfo::OnClickCollectButton() {}
void CityBuildingHeadInfo::SetHeadPostion(Vector2 position) {}
void CityBuildingHeadInfo::SetAttribPostion(Vector2 position) {}
void CityBuildingHeadInfo::PlayGuideEffect(bool on) {}
Weak<SceneObject> CityBuildingHeadInfo::GetHeadObject() const { return nullptr; }
Weak<SceneObject> CityBuildingHeadInfo::GetHeadIconObject() const { return nullptr; }
void CityBuildingHeadInfo::SetHeadPanelIndex(int index) {}
void CityBuildingHeadInfo::SetHeadPanelLastIndex() {}
Ref<Task> CityBuildingHeadInfo::StartTask(std::string_view name, Routine routine) { return nullptr; }
void CityBuildingHeadInfo::StopTask(std::string_view name) {}
Ref<Task> CityBuildingHeadInfo::GetTask(std::string_view name) { return nullptr; }
void CityBuildingHeadInfo::StopAllTask() {}
void CityBuildingHeadInfo::OnMailUpdate() {}
void CityBuildingHeadInfo::OnPackageUpdate() {}

}  // namespace dravik
