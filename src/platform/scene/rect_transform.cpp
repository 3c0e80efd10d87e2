/*
 * Turns anchors, pivot, position and size delta into a local position and a rectangle, and carries
 * changes down the tree. The setters store their values and call `Place`, which reads the parent's
 * rectangle and goes on to the children only if its own rectangle has changed. Writing the local
 * position works the other way and recomputes the anchored position. Templates and clips reach the
 * same setters by name, and the ray methods work in the rectangle's plane.
 */
#include "platform/scene/rect_transform.h"

#include "platform/animation/animation_clip.h"
#include "platform/bundle/field_reader.h"
#include "platform/scene/scene_object.h"

namespace dravik {
namespace {

// Ties a property name to its accessors, so that templates and clips share one table and a write
// through it always updates the layout.
struct LayoutProperty {
  std::string_view name;
  Vector2 (RectTransform::*get)() const;
  void (RectTransform::*set)(Vector2);
};

constexpr LayoutProperty kLayoutProperties[] = {
    {"anchor_min", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin},
    {"anchor_max", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax},
    {"pivot", &RectTransform::Pivot, &RectTransform::SetPivot},
    {"anchored_position", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition},
    {"size_delta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta},
    {"offset_min", &RectTransform::OffsetMin, &RectTransform::SetOffsetMin},
    {"offset_max", &RectTransform::OffsetMax, &RectTransform::SetOffsetMax},
};

const LayoutProperty* FindLayoutProperty(std::string_view name) {
  const auto* found = std::ranges::find(kLayoutProperties, name, &LayoutProperty::name);
  return found == std::end(kLayoutProperties) ? nullptr : found;
}

void CheckAxis(int axis) {
  if (axis != 0 && axis != 1) ThrowBadIndex(axis, 2);
}

}  // namespace

void RectTransform::SetAnchorMin(Vector2 anchor) {
  // `std::exchange` stores the new value and returns the old one, so an unchanged value costs no
  // layout.
  if (std::exchange(_anchor_min, anchor) != anchor) Place();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
  if (std::exchange(_anchor_max, anchor) != anchor) Place();
}

void RectTransform::SetPivot(Vector2 pivot) {
  if (std::exchange(_pivot, pivot) != pivot) Place();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  if (std::exchange(_anchored_position, position) != position) Place();
}

void RectTransform::SetSizeDelta(Vector2 delta) {
  if (std::exchange(_size_delta, delta) != delta) Place();
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
  _anchored_position = position;
  // Calls the base directly: the override would derive the anchored position again from the sum.
  // The size does not depend on the position, so `Place` is not needed.
  Transform::SetLocalPosition({AnchorPoint() + _anchored_position, position.z});
}

void RectTransform::SetLocalPosition(Vector3 position) {
  // Solves the position equation of `Place` for the anchored position. A write that changes only z
  // leaves it alone and so adds no rounding error.
  if (Vector2(position) != Vector2(LocalPosition())) _anchored_position = Vector2(position) - AnchorPoint();
  Transform::SetLocalPosition(position);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
  // Moves the lower left corner while the upper right one stays. With pivot 0.5, size delta 100
  // and position 0, the offset is -50; setting -30 gives a shift of 20, a delta of 80 and a
  // position of 10, and the upper offset is still 50.
  const Vector2 shift = offset - OffsetMin();
  _size_delta -= shift;
  _anchored_position += shift * (1.0F - _pivot);
  Place();
}

void RectTransform::SetOffsetMax(Vector2 offset) {
  // The mirror image: growth at the upper right moves the pivot by its own share of the shift,
  // which keeps the lower left corner in place.
  const Vector2 shift = offset - OffsetMax();
  _size_delta += shift;
  _anchored_position += shift * _pivot;
  Place();
}

void RectTransform::SetSize(int axis, float size) {
  CheckAxis(axis);
  Vector2 delta = _size_delta;
  // In a parent 400 wide with anchors at 0.25 and 0.75, a size of 300 needs a delta of 300 - 200 =
  // 100.
  delta[axis] = size - ParentRect().size()[axis] * (_anchor_max[axis] - _anchor_min[axis]);
  SetSizeDelta(delta);
}

void RectTransform::SetSize(Vector2 size) { SetSizeDelta(size - ParentRect().size() * (_anchor_max - _anchor_min)); }

void RectTransform::DockToSide(int axis, bool far_side, float inset, float size) {
  CheckAxis(axis);
  _anchor_min[axis] = _anchor_max[axis] = far_side ? 1 : 0;
  _size_delta[axis] = size;
  // The position is that of the pivot, not of the edge. With inset 10, size 100 and pivot 0.5 it
  // is 60 from the near side and -60 from the far side.
  _anchored_position[axis] = far_side ? -inset - size * (1 - _pivot[axis]) : inset + size * _pivot[axis];
  Place();
}

Rect RectTransform::ParentRect() const {
  const SceneObject* parent = OwningObject().ParentObject();
  // Without a parent rectangle all anchors fall on the origin and the size is just the size delta.
  return parent && parent->OwnRectTransform() ? parent->OwnRectTransform()->_rect : Rect();
}

Vector2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  // For a parent from -100 to 100, anchors 0 and 0.5 and pivot 0.5, this gives -100 + 200 * 0.25 =
  // -50.
  return parent.min() + parent.size() * (_anchor_min + (_anchor_max - _anchor_min) * _pivot);
}

void RectTransform::Place() {
  // Comes before the early return below, because the anchor point can move while the rectangle
  // stays the same. The base method is called so that the anchored position is not derived anew.
  Transform::SetLocalPosition({AnchorPoint() + _anchored_position, LocalPosition().z});
  const Vector2 size = ParentRect().size() * (_anchor_max - _anchor_min) + _size_delta;
  const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
  // Children depend on nothing but this rectangle, so the cascade can stop here.
  if (std::exchange(_rect, rect) == rect) return;
  // Holds the object through the callbacks below, which may destroy it.
  const Ref<SceneObject> object = &OwningObject();
  Invalidate();
  // Children go first, so the notices of descendants precede this one and a handler finds the
  // children already laid out.
  PlaceChildren();
  object->Notify(&Component::OnSizeChanged);
}

void RectTransform::PlaceChildren() {
  const Ref<SceneObject> object = &OwningObject();
  // A child with a plain transform is passed over together with all below it.
  for (const Ref<SceneObject>& child : object->Children()) {
    if (RectTransform* rect = child->OwnRectTransform()) rect->Place();
  }
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  return {PointToWorld({_rect.xMin(), _rect.yMin(), 0}), PointToWorld({_rect.xMin(), _rect.yMax(), 0}),
          PointToWorld({_rect.xMax(), _rect.yMax(), 0}), PointToWorld({_rect.xMax(), _rect.yMin(), 0})};
}

Optional<Vector2> RectTransform::RayToLocal(const Ray& ray) const {
  // Solves origin + x * across + y * upward = a point of the ray, without the z axis and its scale.
  const Matrix4& matrix = LocalToWorld();
  const glm::dvec3 across(matrix[0]);
  const glm::dvec3 upward(matrix[1]);
  const glm::dvec3 direction(ray.direction);
  const glm::dvec3 offset = glm::dvec3(ray.origin) - glm::dvec3(matrix[3]);
  const glm::dvec3 normal = glm::cross(across, upward);
  // Cramer's rule: the determinant nears 0 as the ray turns parallel to the plane. Comparing it
  // with the normal's length keeps the limit independent of the rectangle's scale; a normal of
  // length 0 fails the test.
  const double determinant = glm::dot(normal, direction);
  constexpr double kGrazing = 1e-6;
  if (!(std::abs(determinant) > kGrazing * glm::length(normal))) return std::nullopt;
  return Vector2(glm::dot(glm::cross(offset, upward), direction) / determinant,
                 glm::dot(glm::cross(across, offset), direction) / determinant);
}

Optional<Vector3> RectTransform::RayToWorld(const Ray& ray) const {
  const Optional<Vector2> local = RayToLocal(ray);
  if (!local) return std::nullopt;
  return PointToWorld({*local, 0});
}

bool RectTransform::IsHitBy(const Ray& ray) const {
  const Optional<Vector2> local = RayToLocal(ray);
  // A negative size puts the minimum above the maximum, so the corners are sorted before the test.
  const Rect area = Rect::FromMinMax(glm::min(_rect.min(), _rect.max()), glm::max(_rect.min(), _rect.max()));
  return local && area.Contains(*local);
}

void RectTransform::CopyStateFrom(const Component& original, const CloneMap& clones) {
  Transform::CopyStateFrom(original, clones);
  const auto& from = static_cast<const RectTransform&>(original);
  _anchor_min = from._anchor_min;
  _anchor_max = from._anchor_max;
  _pivot = from._pivot;
  _anchored_position = from._anchored_position;
  _size_delta = from._size_delta;
  // Taken over as it stands, without `Place`, so this sends no `OnSizeChanged`.
  _rect = from._rect;
}

bool RectTransform::ReadProperty(std::string_view property, const Value& value) {
  // The setters run in the order of the entries, and that order matters: the offsets are turned
  // into position and size delta with the pivot of that moment, so a later pivot shifts them.
  const LayoutProperty* layout = FindLayoutProperty(property);
  if (!layout) return Transform::ReadProperty(property, value);
  (this->*layout->set)(FieldReader::ReadPlain<Vector2>(value));
  return true;
}

bool RectTransform::AnimateProperty(std::string_view property, float value) {
  const auto [base, axis] = PropertyName(property);
  const LayoutProperty* layout = FindLayoutProperty(base);
  if (!layout) return Transform::AnimateProperty(property, value);
  // A layout name with another axis, such as "pivot.z", is refused here and not passed on to the
  // base.
  if (axis != 0 && axis != 1) return false;
  // A clip drives one number, so the other axis is read back and written again unchanged.
  Vector2 vector = (this->*layout->get)();
  vector[axis] = value;
  (this->*layout->set)(vector);
  return true;
}

}  // namespace dravik
