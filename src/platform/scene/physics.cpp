/*
 * Answers ray queries against the boxes and rectangles that are enabled at the moment. Colliders
 * enter a list in `OnEnable` and leave it in `OnDisable`, so queries need no check for active
 * objects. Each query filters by layer, asks the collider for its distance along the ray and drops
 * what lies too far. Spheres and rigid bodies have no part in this.
 */
#include "platform/scene/physics.h"

namespace dravik {
namespace {

// Plain pointers that own nothing; an entry is valid because `OnDisable` takes it out.
Array<BoxCollider*> g_colliders;
Array<BoxCollider2D*> g_colliders_2d;

}  // namespace

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(BoxCollider2D);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(RigidBody);

void BoxCollider::OnEnable() { g_colliders.push_back(this); }
void BoxCollider::OnDisable() { g_colliders.Remove(this); }

Bounds BoxCollider::WorldBounds() const { return Bounds{center, size}.Transformed(transform()->LocalToWorld()); }

// Clips the ray against three pairs of parallel planes. For an unturned unit box at the origin and
// a ray from z = -5 along +z, the z planes give 4.5 and 5.5, so the result is 4.5.
Optional<float> BoxCollider::Intersect(const Ray& ray) const {
  // The box's edges in the world. One of no length takes its direction from the others, so a flat box can be hit.
  constexpr float kThinnest = 1e-4F;
  const Matrix4& matrix = transform()->LocalToWorld();
  glm::mat3 edges;
  // A column of the matrix is a local axis in the world, with its scale; times the size it spans
  // the whole box.
  for (int axis = 0; axis < 3; ++axis) edges[axis] = Vector3(matrix[axis]) * size[axis];
  for (int axis = 0; axis < 3; ++axis) {
    if (edges[axis] == Vector3())
      edges[axis] = Normalized(glm::cross(edges[(axis + 1) % 3], edges[(axis + 2) % 3])) * kThinnest;
  }
  const glm::dmat3 basis(edges);
  // Written as a negation so that a determinant that is not a number counts as a miss too.
  if (!(std::abs(glm::determinant(basis)) > 0)) return std::nullopt;

  // In this space the box reaches from -0.5 to 0.5 on each axis, and distances along the ray stay the same.
  const glm::dmat3 to_box = glm::inverse(basis);
  const glm::dvec3 origin = to_box * glm::dvec3(ray.origin - TransformPoint(matrix, center));
  const glm::dvec3 direction = to_box * glm::dvec3(ray.direction);
  double enters = -std::numeric_limits<double>::infinity();
  double leaves = std::numeric_limits<double>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    // Parallel to these two planes: the ray is between them all along or not at all, and a
    // division by 0 is avoided.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > 0.5) return std::nullopt;
      continue;
    }
    const double low = (-0.5 - origin[axis]) / direction[axis];
    const double high = (0.5 - origin[axis]) / direction[axis];
    // Taking the smaller and the larger one makes the sign of the direction irrelevant.
    enters = std::max(enters, std::min(low, high));
    leaves = std::min(leaves, std::max(low, high));
  }
  // The ray is inside only after the last entry and before the first exit. A negative entry means
  // that it starts inside or that the box lies behind it.
  if (enters < 0 || enters > leaves) return std::nullopt;
  return static_cast<float>(enters);
}

void BoxCollider2D::OnEnable() { g_colliders_2d.push_back(this); }
void BoxCollider2D::OnDisable() { g_colliders_2d.Remove(this); }

Optional<float> BoxCollider2D::Intersect(const Ray& ray) const {
  // The object's space keeps the ray's parameter, so the crossing of its plane z = 0 gives the distance.
  const Matrix4 to_local = transform()->WorldToLocal();
  const Vector3 origin = TransformPoint(to_local, ray.origin);
  const Vector3 direction = Vector3(to_local * Vector4(ray.direction, 0));
  // A ray that runs within the plane itself counts as a miss as well.
  if (direction.z == 0) return std::nullopt;
  const float distance = -origin.z / direction.z;
  if (!(distance >= 0)) return std::nullopt;
  const Vector2 point = Vector2(origin + direction * distance) - offset;
  // The border belongs to the rectangle. An offset of 2 and a size of 1 on x cover 1.5 to 2.5.
  if (std::abs(point.x) > size.x / 2 || std::abs(point.y) > size.y / 2) return std::nullopt;
  return distance;
}

Array<RayHit> Physics::RaycastAll(const Ray& ray, float max_distance, int32_t layer_mask) {
  Array<RayHit> hits;
  for (BoxCollider* collider : g_colliders) {
    if (!MaskHasLayer(layer_mask, collider->OwningObject().layer)) continue;
    const Optional<float> distance = collider->Intersect(ray);
    // Distances are ray parameters, so they are world lengths only for a direction of length 1.
    if (distance && *distance <= max_distance) hits.push_back({collider, ray.PointAt(*distance), *distance});
  }
  hits.Sort([](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
  return hits;
}

Optional<RayHit> Physics::Raycast(const Ray& ray, float max_distance, int32_t layer_mask) {
  const Array<RayHit> hits = RaycastAll(ray, max_distance, layer_mask);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

Array<RayHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float length, int32_t layer_mask) {
  Array<RayHit2D> hits;
  for (BoxCollider2D* collider : g_colliders_2d) {
    if (!MaskHasLayer(layer_mask, collider->OwningObject().layer)) continue;
    const Optional<float> distance = collider->Intersect(ray);
    // The fraction is relative to `length`: a crossing at 10 with a length of 40 gives 0.25.
    if (distance && *distance <= length) hits.push_back({collider, ray.PointAt(*distance), *distance / length});
  }
  return hits;
}

}  // namespace dravik
