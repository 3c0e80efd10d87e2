/*
 * Hosts the overlays above the city's buildings and passes clicks on their buttons to the overlay
 * concerned. Overlay nodes are cloned from one hidden template and pooled: GetNode prefers a
 * released node to a new clone, and ReleaseNode puts one back.
 */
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
  // An overlay's buttons lie in its node, which carries the overlay.
  ClickOn("btn_func", ToOverlay(&CityBuildingHeadInfo::OpenFunction));
  ClickOn("btn_upgrade", ToOverlay(&CityBuildingHeadInfo::OpenUpgrade));
  ClickOn("btn_speedup", ToOverlay(&CityBuildingHeadInfo::OpenSpeedup));
  ClickOn("btn_free", ToOverlay(&CityBuildingHeadInfo::OpenFreeSpeedup));
  ClickOn("btn_addres", ToOverlay(&CityBuildingHeadInfo::OpenAddRes));
  ClickOn("btn_move", ToOverlay(&CityBuildingHeadInfo::OpenMove));
  // The college's growth window has no other way in.
  ClickOn("btn_growth", ToOverlay(&CityBuildingHeadInfo::OnClickGrowthButton));
  ClickOn("collect", ToOverlay(&CityBuildingHeadInfo::OnClickCollectButton));
  ClickOn("lock", ToOverlay(&CityBuildingHeadInfo::TapLock));
}

// Binds a button name shared by all nodes to one method. The overlay is looked up from the clicked
// element at click time, so a reused node reaches its current overlay; without one the click does
// nothing.
Action<> CityBuildingHeadPanel::ToOverlay(void (CityBuildingHeadInfo::*method)()) {
  return {this, [this, method] {
    if (const auto overlay = SenderData<CityBuildingHeadInfo>()) (overlay.get()->*method)();
  }};
}

void CityBuildingHeadPanel::SetIgnoreHideUI(bool ignore) { set_ignore_hide_ui(ignore); }

void CityBuildingHeadPanel::OnInit() {
  // The template only serves as the source for clones and must stay hidden, which is why GetNode
  // activates each clone itself.
  if (_node) _node->SetActive(false);
  _cache_list.clear();
}

Ref<CityBuildingHeadNode> CityBuildingHeadPanel::GetNode() {
  // A reused node skips Init and the placement below.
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

// Release a node once per GetNode: a second release would queue it twice and hand it to two
// overlays.
void CityBuildingHeadPanel::ReleaseNode(const Ref<CityBuildingHeadNode>& node) {
  node->OnRelease();
  _cache_list.push_back(node);
}

}  // namespace dravik
