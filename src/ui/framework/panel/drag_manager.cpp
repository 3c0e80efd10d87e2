/*
 * Follows one drag at a time through the static events of `Dragable` and `Dropable`. The start of
 * a drag clones the item into an overlay panel, each move places the clone, and a drop is reported
 * to the target's logic before `EndDrag` hides the panel. The item and the panel are held weakly,
 * so either may vanish during the drag.
 */
#include "ui/framework/panel/drag_manager.h"

#include "platform/render/camera.h"
#include "ui/framework/panel/my_panel2.h"
#include "ui/widgets/events/drag_and_drop.h"

namespace dravik::DragManager2 {
namespace {

/// Carries the copy, above the normal panels.
class DragDropPanel final : public MyPanel2 {
 public:
  // `Show` turns mouse input off for the `Effect` mode, so the copy under the pointer is not set
  // up to take input.
  DragDropPanel() : MyPanel2({.depth = UIDefs::PD_DRAG_DROP_3500, .mode = ShowMode::Effect}) {}

  void Init(Dragable& item) {
    Clear();
    mygui_ext::AlignFullSize(_go);
    // The panel's pivot and the copy's anchors share the lower left corner, so `SetPos` can use
    // the local point as the anchored position unchanged. With both anchors on one point, the size
    // delta is the copy's size.
    _go->rectTransform()->SetPivot({0, 0});
    _rt_clone = item.sceneObject()->Clone(_go)->rectTransform();
    _rt_clone->SetAnchorMin({0, 0});
    _rt_clone->SetAnchorMax({0, 0});
    _rt_clone->SetSizeDelta(item.rectTransform()->Size());
    _rt_clone->ResetLocal();
    _rt_clone->sceneObject()->SetActive(true);
    _target = &item;
  }

  void SetPos(const PointerEventData& pointer) {
    if (!_rt_clone || !_go) return;
    const Ray ray = ScreenPointToRay(UIManager::RootCamera(), pointer.position);
    if (const Optional<Vector2> point = _go->rectTransform()->RayToLocal(ray)) _rt_clone->SetAnchoredPosition(*point);
  }

 private:
  void OnUpdate() override {
    // Ends a drag whose item was destroyed or switched off, for which no drop need come.
    if (!_target || !_target->IsActive()) EndDrag();
  }
  void OnHide() override { Clear(); }

  void Clear() {
    if (_rt_clone) _rt_clone->sceneObject()->DestroyLater();
    _rt_clone = nullptr;
    _target = nullptr;
  }

  Weak<RectTransform> _rt_clone;
  Weak<Dragable> _target;
};

Weak<Dragable> g_item;
Weak<DragDropPanel> g_panel;

void OnBeginDrag(Dragable& item, PointerEventData& pointer) {
  g_item = &item;
  // The panel names no tree, so its root is built inside `ShowNew` and `Init` can clone into it at
  // once. A panel still shown is reused, and `Init` removes its old copy.
  if (!g_panel || !g_panel->IsShow()) g_panel = ShowNew<DragDropPanel>();
  g_panel->Init(item);
  g_panel->SetPos(pointer);
}

void OnDrag(Dragable& item, PointerEventData& pointer) {
  if (g_item == &item && g_panel) g_panel->SetPos(pointer);
}

void OnDrop(Dropable& target, PointerEventData& /*pointer*/) {
  if (const Ref<UILogic> logic = g_item ? UILogic::FindLogic(target.sceneObject()) : nullptr) {
    const Ref<UIEventData> data = New<UIEventData>();
    data->go1 = g_item->sceneObject();
    Guarded([&] { logic->HandleEvent(target, UIEvent::Drop, data); });
  }
  EndDrag();
}

}  // namespace

void Init() {
  Dragable::OnBeginDragEvent.Add(&OnBeginDrag);
  Dragable::OnDragEvent.Add(&OnDrag);
  Dragable::OnEndDragEvent.Add(&EndDrag);
  Dropable::OnDropEvent.Add(&OnDrop);
}

bool IsDraging() { return g_item != nullptr; }

void EndDrag() {
  g_item = nullptr;
  // Emptied before the hide, so a second `EndDrag` finds nothing left to do.
  if (const Weak<DragDropPanel> panel = std::exchange(g_panel, nullptr)) panel->Hide();
}

}  // namespace dravik::DragManager2
