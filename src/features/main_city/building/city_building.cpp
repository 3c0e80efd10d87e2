#include "features/main_city/building/city_building.h"

#include "features/main_city/building/city_building_head_info.h"
#include "features/main_city/main_city_messages.h"

namespace dravik {

// TODO(main_city): the building object: its model, effects, collider, overlay and refresh checks.
Weak<CityBuilding> CityBuilding::CreateBuilding(int postion_id, const Weak<Transform>& parent) { return nullptr; }
void CityBuilding::UpdateBuildingInfo(Detail info) { _building_info = std::move(info); }
void CityBuilding::OnTouch(bool select) {}
void CityBuilding::SetSelected(bool selected) { IsSelect = selected; }
void CityBuilding::SetMoveHighLight(bool on) {}
void CityBuilding::Flush(bool on) {}
void CityBuilding::PlayGuideEffect(bool on) { _has_guide_effect = on; }
Weak<SceneObject> CityBuilding::GetHeadObj() const { return nullptr; }
Weak<SceneObject> CityBuilding::GetHeadObjIfExist() const { return nullptr; }
Weak<SceneObject> CityBuilding::GetHeadIconObject() const { return nullptr; }
bool CityBuilding::IsHeadVisable() const { return false; }
void CityBuilding::SetHeadPanelIndex(int index) {}
void CityBuilding::SetHeadPanelLastIndex() {}
void CityBuilding::OnUpdate() {}
void CityBuilding::OnLateUpdate() {}
void CityBuilding::OnFocus(bool has_focus) {}
void CityBuilding::OnDestroy() {}

}  // namespace dravik
