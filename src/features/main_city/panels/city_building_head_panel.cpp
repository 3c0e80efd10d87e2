#include "features/main_city/panels/city_building_head_panel.h"

#include "features/main_city/building/city_building_head_info.h"
#include "features/main_city/building/city_building_head_node.h"
#include "platform/scene/transform.h"
#include "ui/framework/helpers/mygui_ext.h"

namespace dravik {

CityBuildingHeadPanel::CityBuildingHeadPanel()
    : MyPanel2({.tree = "building_head_panel",
                .depth = PanelDepth::HeadInfo,
                .ignore_hide_ui = true,
                .hide_when_leave_scene = false}) {
  ClickOn("btn_growth", &CityBuildingHeadPanel::OnGrowth);
}

void CityBuildingHeadPanel::SetIgnoreHideUI(bool ignore) { set_ignore_hide_ui(ignore); }

void CityBuildingHeadPanel::OnInit() {
  if (_node) _node->SetActive(false);
  _cache_list.clear();
}

Ref<CityBuildingHeadNode> CityBuildingHeadPanel::GetNode() {
  if (!_cache_list.empty()) {
    Ref<CityBuildingHeadNode> node = std::move(_cache_list.front());
    _cache_list.pop_front();
    return node;
  }
  const Weak<Transform> parent = _node->transform()->Parent();
  const Weak<SceneObject> clone = _node->Clone(parent->sceneObject());
  clone->transform()->SetLocalPosition(_node->transform()->LocalPosition());
  clone->transform()->SetRotation(_node->transform()->Rotation());
  clone->transform()->SetLocalScale(Vector3(1));
  clone->SetActive(true);
  const auto node = New<CityBuildingHeadNode>();
  node->Init(clone);
  ++_made;
  return node;
}

void CityBuildingHeadPanel::ReleaseNode(const Ref<CityBuildingHeadNode>& node) {
  node->OnRelease();
  _cache_list.push_back(node);
}

void CityBuildingHeadPanel::OnGrowth() {
  if (const auto overlay = SenderData<CityBuildingHeadInfo>()) overlay->OnClickGrowthButton();
}

void CityBuildingHeadPanel::OnClick(const std::string& id) {
  // Not by the overlay's data: its buttons lie inside it, and the overlay tells them apart by name.
  if (const auto overlay = SenderData<CityBuildingHeadInfo>()) overlay->OnClick(id);
}

}  // namespace dravik
