#pragma once

#include "platform/scene/rect_transform.h"

namespace dravik {

class Canvas;

namespace MaskUtilities {

/// From the bottom left to the top right corner, in the space of `space`, or of the world for null.
Rect CalcLocalRect(const RectTransform& rect, const Transform* space);
Rect CalcCanvasRect(const RectTransform& rect, const Weak<Canvas>& canvas);
Rect CalcRootCanvasRect(const RectTransform& rect, const Weak<Canvas>& canvas);
/// All zero when the two do not meet.
Rect RectIntersect(const Rect& a, const Rect& b);

}  // namespace MaskUtilities
}  // namespace dravik
