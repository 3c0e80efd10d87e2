/*
 * Binds the widgets of one building overlay from its scene tree and keeps them for whoever borrows
 * the node. Init has to come first, because the ordering, click data and lock effect all work on
 * what it found. A widget that is absent stays null, and so does what is sought beneath it. Giving
 * a node back takes two calls: InitButtonData with null drops the borrower from the buttons, while
 * OnRelease hides the node and ends its effect but leaves the click data alone.
 */
#include "features/main_city/building/city_building_head_node.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/transform.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/text.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/image/raw_image.h"

namespace dravik {
namespace {

constexpr int32_t kLockEffect = 404079;

Weak<SceneObject> Child(const Weak<SceneObject>& parent, std::string_view name) {
  return parent ? mygui_ext::FindChild(parent, name, false, false) : nullptr;
}

template <class T>
Weak<T> ChildOf(const Weak<SceneObject>& parent, std::string_view name) {
  const Weak<SceneObject> child = Child(parent, name);
  return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

void CityBuildingHeadNode::Init(const Weak<SceneObject>& root) {
  go = root;
  head_obj = Child(go, "head");
  lock_obj = Child(head_obj, "lock");
  progress = Child(head_obj, "progress");
  // The bar's fill, named as the bar itself, carries the slider.
  slider = ChildOf<ClipSlider>(progress, "slider/slider");
  slider_icon = Child(progress, "icon/pic");
  slider_text = ChildOf<Text>(progress, "times");
  collect = Child(head_obj, "collect");
  // The clip player sits on the parent of the collect object, not on the object itself, hence the
  // step up.
  if (collect && collect->transform()->Parent()) {
    collect_anim = collect->transform()->Parent()->sceneObject()->GetComponent<ClipPlayer>();
  }
  collect_icon = ChildOf<Image>(collect, "icon");
  equip_icon = ChildOf<RawImage>(collect, "raw_icon");
  btn_free = Child(head_obj, "btn_free");
  attrib_obj = Child(go, "attrib");
  title = ChildOf<Text>(attrib_obj, "title");
  level_go = Child(attrib_obj, "level");
  level = ChildOf<Text>(level_go, "Text");
  can_uplevel = Child(attrib_obj, "can_levelup");
  button_list = Child(attrib_obj, "buttons");
  btn_func = Child(button_list, "btn_func");
  btn_move = Child(button_list, "btn_move");
  btn_speedup = Child(button_list, "btn_speedup");
  btn_upgrade = Child(button_list, "btn_upgrade");
  btn_addres = Child(button_list, "btn_addres");
  // Beside the buttons that every building's row shows: the college's growth window has no other way in.
  btn_growth = Child(button_list, "btn_growth");
  collect_val = ChildOf<Text>(collect, "num");
  // Filled last because it copies the references found above: a button bound after this point
  // would get no click data. Null entries may stay, as InitButtonData skips them.
  _button_obj_List = {lock_obj,    collect,    btn_free,   btn_func,   btn_move,
                      btn_speedup, btn_addres, btn_growth, btn_upgrade};
}

void CityBuildingHeadNode::InitButtonData(const Ref<Object>& data) {
  for (const Weak<SceneObject>& button : _button_obj_List) {
    if (button) mygui_ext::SetData(button, data ? Value(data) : Value());
  }
}

void CityBuildingHeadNode::SetHeadPanelIndex(int index) {
  // Siblings are reordered only while the node and its ancestors are active; otherwise the call
  // logs a warning and changes nothing.
  if (!go || !go->IsActiveInHierarchy()) {
    Log::LogWarning("设置不可见的建筑头顶文字的index {0}", go ? go->name : "");
    return;
  }
  go->transform()->SetSiblingIndex(index);
}

void CityBuildingHeadNode::SetHeadPanelLastIndex() {
  if (!go || !go->IsActiveInHierarchy()) {
    Log::LogWarning("设置不可见的建筑头顶文字的index {0}", go ? go->name : "");
    return;
  }
  go->transform()->SetAsLastSibling();
}

void CityBuildingHeadNode::PlayLockEffect(bool on) {
  if (!on) return ReleaseLockEffect();
  // Asking again while a loop is held starts no second one, so callers may repeat the call on each
  // redraw.
  if (!_lock_effect && lock_obj) _lock_effect = BaseMM::partical->PlayLoopEffect(kLockEffect, lock_obj->transform());
}

void CityBuildingHeadNode::ReleaseLockEffect() { ParticalInstance::ReleaseAndForget(_lock_effect); }

void CityBuildingHeadNode::OnRelease() {
  if (go) {
    go->SetActive(false);
    go->name = "node_cache";
  }
  // Outside the check on purpose: the effect is released even when the node's object is already
  // gone.
  ReleaseLockEffect();
}

}  // namespace dravik
