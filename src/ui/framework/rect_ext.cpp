#include "ui/framework/rect_ext.h"

namespace dravik::rect_ext {

std::string GetUniKeyByPath(const Weak<SceneObject>& object) {
  std::string key;
  for (const SceneObject* node = &*object; node; node = node->ParentObject()) key += node->name + "/";
  return key;
}

Bounds CalculateRelativeRectTransformBounds(const Transform& root, const RectTransform& child) {
  const std::array<Vector3, 4> corners = child.WorldCorners();
  const Matrix4 to_root = root.WorldToLocal();
  Bounds bounds{TransformPoint(to_root, corners[0])};
  for (const Vector3& corner : corners) bounds.Enclose(TransformPoint(to_root, corner));
  return bounds;
}

bool Contains(const RectTransform& rect, const RectTransform& other, float error_rate) {
  const Bounds bounds = CalculateRelativeRectTransformBounds(rect, other);
  const Vector2 margin = bounds.size * error_rate;
  const Vector2 min = rect.LocalRect().min() - margin;
  const Vector2 max = rect.LocalRect().max() + margin;
  return min.x <= bounds.min().x && bounds.max().x <= max.x && min.y <= bounds.min().y && bounds.max().y <= max.y;
}

}  // namespace dravik::rect_ext
