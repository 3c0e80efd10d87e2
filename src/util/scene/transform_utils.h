#pragma once

#include "platform/scene/scene_object.h"

namespace dravik {

class Camera;

/// Helpers on transforms. Unless one says otherwise, its transform must exist. Angles are in degrees.
namespace TransformUtils {

using Node = Weak<Transform>;
using RectNode = Weak<RectTransform>;

// Children

Node GetOrCreateChild(const Node& t, std::string_view name);
/// A missing child or component is logged as an error.
template <class T>
Weak<T> FindChild(const Node& t, std::string_view name, bool create_new) {
  const Node child = t->Find(name);
  if (!child) {
    HostLog::Error(Format("FindChild, cant find child! t:{0}, name:{1}", t, name));
    return nullptr;
  }
  const Weak<T> component = create_new ? child->GetOrAddComponent<T>() : child->GetComponent<T>();
  if (!component) HostLog::Error(Format("FindChild, no camp! t2:{0}, type:{1}", child, TypeNameOf<T>()));
  return component;
}
/// Unlike `Find`, it tries only the first child of each name.
Node FindChildStrict(const Node& t, std::string_view names);
/// Breadth first, beginning with `t`, which may be absent.
Node FindChildDeep(const Node& t, std::string_view name);
Array<Node> CollectChildren(const Node& t, std::string_view prefix);
/// With `t` itself, in the order of `SceneObjectUtils::ForeachTransform`.
Array<Node> CollectChildrenRecursively(const Node& t, std::string_view prefix);
bool HasChildren(const Node& t, std::string_view prefix);
void DisableChildren(const Node& t, const Node& except = nullptr);
inline void SetActive(const Node& t, bool active) { t->OwningObject().SetActive(active); }
/// Of the children named "child_...", shows only "child_" + name.
void SelectChild(const Node& t, std::string_view name);
/// The same for any prefix; it is an error when there is none to show.
void SwitchChild(const Node& t, std::string_view prefix, std::string_view name);
/// "" for an absent transform.
std::string GetPath(const Node& t);

// Placement

inline void AlignToZero(const Node& t) { t->ResetLocal(); }
/// The child stays where it is in the world, unless it is aligned.
void SetParentAndAlign(const Node& child, const Node& parent, bool align_to_zero);
/// The child's origin in the root's space.
Vector3 CalcOffset(const Node& root, const Node& child);
/// The world point `dist` away in `t`'s xz plane: ahead for `dir` 0, to the right for 90.
Vector3 GetPosAtDir(const Node& t, float dir, float dist);
/// Unless `is_world`, the point is in the parent's space.
void LookAt(const Node& t, Vector3 pos, bool is_world);
/// Stands exactly along `up`, facing as near to `fwd` as that allows.
void LookAt_ForwardUp(const Node& t, Vector3 fwd, Vector3 up);
/// Moves along its own forward direction, or onto `p2` once that is within reach. Returns the distance left.
float MoveForward(const Node& t, Vector3 p2, float move_dist);
/// Turns to `p2` first.
float MoveTo(const Node& t, Vector3 p2, float move_dist);
/// An absent transform leaves the point as it is.
Vector3 Local2World(const Node& t, Vector3 pos);
Vector3 World2Local(const Node& t, Vector3 pos);
/// The world rotation that `t` would have if it were fixed to `p` and `p` turned about its own axes.
Quaternion CalcRotation(const Node& p, const Node& t, Vector3 euler_angles);

// Rectangles. Axis 0 is x and 1 is y; any other throws `RangeError`.

Rect CalcRect(Vector2 size, Vector2 pivot);
void SetAnchorMin(const RectNode& rt, int axis, float value);
void SetAnchorMax(const RectNode& rt, int axis, float value);
void SetOffsetMin(const RectNode& rt, int axis, float value);
void SetOffsetMax(const RectNode& rt, int axis, float value);
inline void SetSiblingIndexIfNeed(const Node& rt, int index) {
  if (rt->SiblingIndex() != index) rt->SetSiblingIndex(index);
}
/// The pivot, anchors and size delta, but not the anchored position.
void CopyFrom(const RectNode& rt1, const RectNode& rt2);
std::string ToStringEx(const RectNode& rt);
/// Whether any layout value, or the scale, is not a number.
bool CheckNan(const RectNode& rt);
void SetNan(const RectNode& rt);
/// Zeroes the layout values, whatever they were.
void FixNan(const RectNode& rt);
Rect CalcLocalRect(const RectNode& rt, const Node& root);
/// In pixels from the screen's top left corner. Without a camera the world is the screen.
Rect CalcScreenPos(const RectNode& rt, const Weak<Camera>& camera);
/// The box around `rt` in the space of `self`.
Bounds GetBounds(const Node& self, const RectNode& rt);
bool Contains(const RectNode& rt_self, const RectNode& rt_other, float error);

}  // namespace TransformUtils
}  // namespace dravik
