/*
 * Converts rectangles into a common space, that of a transform, a canvas or its root canvas, so
 * that they can be compared and intersected; without a canvas the result is in world space.
 */
#include "ui/widgets/mask/mask_utilities.h"

#include "platform/canvas/canvas.h"
#include "platform/scene/scene_object.h"

namespace dravik::MaskUtilities {

Rect CalcLocalRect(const RectTransform& rect, const Transform* space) {
  const Matrix4 to_space = space ? space->WorldToLocal() * rect.LocalToWorld() : rect.LocalToWorld();
  return Rect::FromMinMax(TransformPoint(to_space, Vector3(rect.LocalRect().min(), 0)),
                          TransformPoint(to_space, Vector3(rect.LocalRect().max(), 0)));
}

Rect CalcCanvasRect(const RectTransform& rect, const Weak<Canvas>& canvas) {
  return CalcLocalRect(rect, canvas ? &canvas->OwningObject().OwnTransform() : nullptr);
}

Rect CalcRootCanvasRect(const RectTransform& rect, const Weak<Canvas>& canvas) {
  return CalcCanvasRect(rect, canvas ? canvas->RootCanvas() : nullptr);
}

Rect RectIntersect(const Rect& a, const Rect& b) {
  const Rect shared = Rect::FromMinMax(glm::max(a.min(), b.min()), glm::min(a.max(), b.max()));
  // Rectangles that are apart give a negative extent: right edge 10 against left edge 15 is -5.
  // Those that only touch keep their position with a zero extent.
  return shared.width >= 0 && shared.height >= 0 ? shared : Rect();
}

}  // namespace dravik::MaskUtilities
