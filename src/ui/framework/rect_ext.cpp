/*
 * Converts pointer positions and rectangles between spaces, and switches graphics between their
 * grey and normal looks. `GetInset` builds on `GetRectInParent` and `GetPosByInset` reverses it,
 * while `Contains` tests the box that `CalculateRelativeRectTransformBounds` makes. Nothing is
 * remembered between calls.
 */
#include "ui/framework/rect_ext.h"

#include "platform/canvas/canvas_group.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "ui/text/text.h"
#include "ui/widgets/controls/selectable.h"
#include "ui/widgets/core/ui_state.h"

namespace dravik::rect_ext {
namespace {

void ShowGray(Graphic& graphic, bool gray) {
  graphic.set_show_type(gray ? GraphicShowType::Gray : GraphicShowType::Default);
}

void DumpNode(std::string& text, const SceneObject& node, const std::string& prefix) {
  text += Format("{0}name:{1}, comps:", prefix, node.name);
  for (const Ref<Component> component : node.Components()) text += Format("{0} ", component->TypeName());
  text += "\n";
  for (const Ref<SceneObject> child : node.Children()) DumpNode(text, *child, prefix + "  ");
}

}  // namespace

// Casts a ray through the pointer instead of converting a point, so the rectangle may be tilted or
// at any depth. The result can be empty, and callers must test it as `IsInRect` does.
Optional<Vector2> GetLocalPos(const PointerEventData& pointer, const RectTransform& rect) {
  return rect.RayToLocal(ScreenPointToRay(pointer.pressEventCamera(), pointer.position));
}

Vector2 GetLocalPosPress(const PointerEventData& pointer, const Transform& space) {
  const Weak<Camera> camera = pointer.pressEventCamera();
  return camera ? Vector2(space.PointToLocal(camera->ScreenToWorldPoint({pointer.position, 0}))) : Vector2();
}

// On a screen 1080 high, a pointer at y 100 gives 980.
Vector2 GetPositionYDown(const PointerEventData& pointer) {
  return {pointer.position.x, Screen::Size().y - pointer.position.y};
}

bool IsInRect(const PointerEventData& pointer, const RectTransform& rect) {
  const Optional<Vector2> point = GetLocalPos(pointer, rect);
  return point && rect.LocalRect().Contains(*point);
}

// The objects themselves are compared, so a release over a child of the pressed object does not
// count.
bool EndsWhereItBegan(const PointerEventData& pointer) {
  return pointer.pointerPress() == pointer.pointerCurrentRaycast.sceneObject;
}

// With a centred pivot, a size of 100 by 40 and an anchored position of (70, -30), the rectangle
// spans x 20 to 120 and y -50 to -10, so the inset is (20, 10).
Vector2 GetInset(const RectTransform& rect) {
  const Rect placed = GetRectInParent(rect);
  return {placed.xMin(), -placed.yMax()};
}

// Solves `GetInset` for the position. For the inset (20, 10) and a local rectangle from (-50, -20)
// to (50, 20), x is 20 + 50 = 70 and y is -10 - 20 = -30.
Vector2 GetPosByInset(const RectTransform& rect, Vector2 inset) {
  return {inset.x - rect.LocalRect().xMin(), -inset.y - rect.LocalRect().yMax()};
}

void SetSiblingIndexIfNeed(const AnyNode& node, int index) {
  if (node->SiblingIndex() != index) node->SetSiblingIndex(index);
}

// Moves the local rectangle by the anchored position, so the origin is the anchor point, not a
// corner of the parent. Scale and rotation are not taken into account.
Rect GetRectInParent(const RectTransform& rect) {
  const Vector2 corner = rect.LocalRect().min() + rect.AnchoredPosition();
  return {corner.x, corner.y, rect.Size().x, rect.Size().y};
}

void CopyFrom(RectTransform& rect, const RectTransform& source) {
  rect.SetAnchorMin(source.AnchorMin());
  rect.SetAnchorMax(source.AnchorMax());
  rect.SetPivot(source.Pivot());
  rect.SetAnchoredPosition(source.AnchoredPosition());
  // A size delta is relative to the anchors, so with stretched anchors the copy matches in size
  // only under a parent of equal size.
  rect.SetSizeDelta(source.SizeDelta());
}

void Extend(RectOffset& margins, int prev, int next, bool is_horz) {
  (is_horz ? margins.left : margins.top) += prev;
  (is_horz ? margins.right : margins.bottom) += next;
}

void SetGray(const AnyNode& node, bool gray) {
  if (const Weak<Graphic> graphic = node.Get<Graphic>()) ShowGray(*graphic, gray);
}

// The node must carry a `Selectable`. Only its target graphic turns grey; labels and icons beside
// it need `SetGrayAll`.
void SetButtonGray(const AnyNode& button, bool gray) {
  Selectable& control = *button->GetComponent<Selectable>();
  control.set_enabled(!gray);
  control.set_interactable(!gray);
  SetGray(control.targetGraphic(), gray);
}

void SetGrayAll(const AnyNode& node, bool gray, bool images, bool texts) {
  for (const Weak<Graphic> graphic : node->GetComponentsInChildren<Graphic>(true)) {
    // Whatever is not a `Text` counts as an image here.
    if (As<Text>(graphic) ? texts : images) ShowGray(*graphic, gray);
  }
}

Weak<SceneObject> CreateCopy(const Weak<SceneObject>& original) {
  Weak<SceneObject> copy = original->Clone(original->Parent());
  copy->SetSiblingIndex(original->SiblingIndex());
  CopyFrom(*copy->rectTransform(), *original->rectTransform());
  // Otherwise a layout group on the parent would give the copy a slot of its own and shift the
  // siblings.
  copy->GetOrAddComponent<UIState>()->set_ignoreLayout(true);
  copy->GetOrAddComponent<CanvasGroup>()->SetInteractable(false);
  return copy;
}

std::string DumpGo(const Weak<SceneObject>& object) {
  std::string text = Format("DumpGo, go:{0}\n", object);
  if (object) DumpNode(text, *object, "");
  return text;
}

// The object's own name comes first: "Icon" in "Item" in "List" gives "Icon/Item/List/". Siblings
// that share a name get the same key.
std::string GetUniKeyByPath(const Weak<SceneObject>& object) {
  std::string key;
  for (const SceneObject* node = &*object; node; node = node->ParentObject()) key += node->name + "/";
  return key;
}

Bounds CalculateRelativeRectTransformBounds(const Transform& root, const RectTransform& child) {
  const std::array<Vector3, 4> corners = child.WorldCorners();
  const Matrix4 to_root = root.WorldToLocal();
  // The box starts at a real corner, since one started at zero would also take in the root's
  // origin. For a child rotated against the root, it is larger than the child.
  Bounds bounds{TransformPoint(to_root, corners[0])};
  for (const Vector3& corner : corners) bounds.Enclose(TransformPoint(to_root, corner));
  return bounds;
}

bool Contains(const RectTransform& rect, const RectTransform& other, float error_rate, float slack) {
  const Bounds bounds = CalculateRelativeRectTransformBounds(rect, other);
  // The tolerance grows with the size of `other`, not of `rect`. A box of 200 by 100 with an error
  // rate of 0.1 and a slack of 2 may stick out by 22 at the left and right and by 12 at the top
  // and bottom.
  const Vector2 margin = Vector2(bounds.size * error_rate) + slack;
  const Vector2 min = rect.LocalRect().min() - margin;
  const Vector2 max = rect.LocalRect().max() + margin;
  return min.x <= bounds.min().x && bounds.max().x <= max.x && min.y <= bounds.min().y && bounds.max().y <= max.y;
}

}  // namespace dravik::rect_ext
