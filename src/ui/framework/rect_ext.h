#pragma once

#include "platform/scene/scene_object.h"

// TODO(ui/framework): the pointer, inset, grey and copy helpers.
/// Geometry helpers for layout rectangles.
namespace dravik::rect_ext {

/// The names from the object up to its root, each followed by "/".
std::string GetUniKeyByPath(const Weak<SceneObject>& object);
/// The box around the child's corners, in the space of `root`.
Bounds CalculateRelativeRectTransformBounds(const Transform& root, const RectTransform& child);
/// Whether `other` lies inside `rect`, but for `error_rate` of its own size on each side.
bool Contains(const RectTransform& rect, const RectTransform& other, float error_rate);

}  // namespace dravik::rect_ext
