#pragma once

#include "ui/framework/helpers/any_node.h"
#include "util/math/rect_offset.h"

namespace dravik {

class PointerEventData;

/// Geometry helpers for layout rectangles, and the grey look of what cannot be used.
namespace rect_ext {

inline bool HasBorder(Vector4 border) { return border != Vector4(0); }

/// The pointer in the rectangle's space, through the camera of its press.
Optional<Vector2> GetLocalPos(const PointerEventData& pointer, const RectTransform& rect);
/// Zero without a camera.
Vector2 GetLocalPosPress(const PointerEventData& pointer, const Transform& space);
Vector2 GetPositionYDown(const PointerEventData& pointer);
bool IsInRect(const PointerEventData& pointer, const RectTransform& rect);
/// The finger rose over the object that took its press: the up of a tap rather than of a slide away.
bool EndsWhereItBegan(const PointerEventData& pointer);

/// From the anchor to the top left corner, with y downward.
Vector2 GetInset(const RectTransform& rect);
/// The anchored position that gives this inset.
Vector2 GetPosByInset(const RectTransform& rect, Vector2 inset);
inline Vector2 GetSize(const RectTransform& rect) { return rect.Size(); }
inline void SetSize(RectTransform& rect, Vector2 size) { rect.SetSize(size); }
void SetSiblingIndexIfNeed(const AnyNode& node, int index);
Rect GetRectInParent(const RectTransform& rect);
/// Anchors, pivot, position and size.
void CopyFrom(RectTransform& rect, const RectTransform& source);
/// The box around the child's corners, in the space of `root`.
Bounds CalculateRelativeRectTransformBounds(const Transform& root, const RectTransform& child);
/// Whether `other` lies inside `rect`, but for `error_rate` of its own size and `slack` units on each side.
bool Contains(const RectTransform& rect, const RectTransform& other, float error_rate, float slack = 0);

inline RectOffset Clone(const RectOffset& margins) { return margins; }
/// Widens the left and right margins, or the top and bottom ones.
void Extend(RectOffset& margins, int prev, int next, bool is_horz);

/// The node's own graphic, if it has one.
void SetGray(const AnyNode& node, bool gray);
/// Also switches the button off.
void SetButtonGray(const AnyNode& button, bool gray);
/// Every graphic on and below the node, active or not.
void SetGrayAll(const AnyNode& node, bool gray, bool images = true, bool texts = true);

/// The names from the object up to its root, each followed by "/".
std::string GetUniKeyByPath(const Weak<SceneObject>& object);
/// A look-alike in the original's place, which takes no part in layout or input.
Weak<SceneObject> CreateCopy(const Weak<SceneObject>& original);
/// A line a node, with its components.
std::string DumpGo(const Weak<SceneObject>& object);

}  // namespace rect_ext
}  // namespace dravik
