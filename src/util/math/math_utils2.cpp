/*
 * Does ground-plane geometry both on plain points and headings and in the local space of a
 * transform. The box tests and walks bring their points into that space through Translated. The
 * matrix areas instead pose the one scratch transform from GetTempTransform and return its
 * inverse, so that many points can be tested against one matrix. Each matrix must go to the test
 * of the same suffix, since the trs form scales the area to unit size and the tr form keeps
 * lengths.
 */
#include "util/math/math_utils2.h"

#include "platform/host/clock.h"
#include "platform/scene/physics.h"

namespace dravik::MathUtils2 {
namespace {

using VectorUtils::VECTOR3;
using VectorUtils::XZ;

/// How far a walk along a heading goes.
constexpr float kWalkLength = 200;

// The point enters at height 0, and the height it has after the change of space is dropped.
Vector2 Translated(const Transform& space, bool to_local, Vector2 point) {
  return XZ(to_local ? space.PointToLocal(VECTOR3(point)) : space.PointToWorld(VECTOR3(point)));
}

/// The part of the way, from 0 to 1, at which a segment enters the box.
Optional<float> Entry(Vector3 from, Vector3 to, const Bounds& box) {
  // Narrows the stretch from 0 to 1 axis by axis to where the segment lies between both faces.
  // From x = 0 to 10 with a box from 4 to 6, it becomes 0.4 to 0.6, and the answer is 0.4.
  float enter = 0;
  float leave = 1;
  for (int axis = 0; axis < Vector3::length(); ++axis) {
    const float way = to[axis] - from[axis];
    const float to_min = box.min()[axis] - from[axis];
    const float to_max = box.max()[axis] - from[axis];
    if (way == 0) {
      // A segment parallel to these faces stays between them or misses the box; handling it here
      // avoids dividing by 0.
      if (to_min > 0 || to_max < 0) return std::nullopt;
    } else {
      // Going in the negative direction meets the max face first, hence the min and max of both
      // quotients.
      enter = std::max(enter, std::min(to_min / way, to_max / way));
      leave = std::min(leave, std::max(to_min / way, to_max / way));
    }
  }
  // A box touched only at the very end of the segment counts as missed.
  if (enter > leave || enter >= 1) return std::nullopt;
  return enter;
}

// Sets position, rotation and scale together, because the shared scratch transform still holds the
// values of its last use.
Matrix4 IntoSpace(Vector3 from, Vector3 to, Vector3 scale) {
  Transform& scratch = GetTempTransform();
  scratch.SetLocalPosition(from);
  scratch.SetLocalRotation(LookRotation(to - from));
  scratch.SetLocalScale(scale);
  return scratch.WorldToLocal();
}

}  // namespace

// Compares squares, so the caller need not take a root: speed 3 over 0.02 seconds needs an
// offset_sq of 0.0036.
bool IsMoving(float offset_sq, float min_speed) { return offset_sq >= Double(HostClock::DeltaTime() * min_speed); }

bool IsInRange(int value, int start, int end) {
  // A range from 22 to 6 holds 23 and 5 but not 6. Equal ends make an empty range.
  return start <= end ? value >= start && value < end : value >= start || value < end;
}

bool IsInRangeArray(int start, int end, const Array<int32_t>& values) {
  return values.Any([&](int32_t value) { return IsInRange(value, start, end); });
}

float Lerp3(float rate, float first, float middle, float last) {
  // The qualifier is needed because this namespace has its own Lerp with five arguments, which
  // hides the other.
  return rate >= 0.5F ? dravik::Lerp(middle, last, rate * 2 - 1) : dravik::Lerp(first, middle, rate * 2);
}

Bytes CloneOffset(ByteView bytes, int offset) {
  Bytes shifted(bytes.begin(), bytes.end());
  // Bytes wrap at 256, so 250 plus 10 gives 4, and the negated offset restores the input.
  for (uint8_t& byte : shifted) byte += offset;
  return shifted;
}

// Truncation goes toward zero, so 0.9 and -0.9 agree.
bool IsEqual_Int_2d(Vector3 a, Vector3 b) { return glm::trunc(XZ(a)) == glm::trunc(XZ(b)); }

void Add(Rect& rect, float margin) { rect = Rect::FromMinMax(rect.min() - margin, rect.max() + margin); }

float CircleRound(float value, float cycle) {
  const float rest = std::fmod(value, cycle);
  // Again, since a tiny negative rest plus the cycle rounds to the cycle.
  return rest < 0 ? std::fmod(rest + cycle, cycle) : rest;
}

float CircleRoundHalf(float value, float cycle) {
  const float rest = CircleRound(value, cycle);
  // With a cycle of 360, 270 becomes -90 while 180 stays.
  return rest > cycle / 2 ? rest - cycle : rest;
}

float CalcDegree(glm::ivec2 a, glm::ivec2 b, glm::ivec2 c) {
  // Folding the difference handles headings across the half turn: 170 and -170 differ by 340,
  // which folds to -20 and gives 20.
  return std::abs(MathUtils::RoundAngle180(XZ2Degree(VECTOR3(b), VECTOR3(a)) - XZ2Degree(VECTOR3(b), VECTOR3(c))));
}

bool IsNearAngle(float a, float b, float tolerance) { return std::abs(MathUtils::RoundAngle180(a - b)) <= tolerance; }

void CalcWindAngle(float angle1, float speed1, float angle2, float speed2, float& angle, float& speed) {
  // Adds the winds as vectors by walking both from the origin.
  const Vector2 sum = GetPosition(GetPosition({}, angle1, speed1), angle2, speed2);
  angle = MathUtils::RoundAngle(XZ2Degree(sum.x, sum.y));
  speed = glm::length(sum);
}

void CutPathEnd(Array<float>& path, float cut_length) {
  // The path must hold at least two points, that is four numbers.
  const int end = path.size();
  const Vector2 previous(path[end - 4], path[end - 3]);
  const Vector2 last(path[end - 2], path[end - 1]);
  const float length = glm::distance(previous, last);
  // Without length there is no direction to shorten along, and the division below would fail.
  if (length == 0) return;
  const Vector2 cut = dravik::Lerp(previous, last, (length - cut_length) / length);
  path[end - 2] = cut.x;
  path[end - 1] = cut.y;
}

Vector2 GetDirectionPos(Vector2 from, Vector2 to, float distance) { return from + Normalized(to - from) * distance; }

Vector3 GetDirectionPos(Vector3 from, Vector3 to, float distance) {
  return GetDirectionPos(XZ(from), XZ(to), distance, from.y);
}

Vector3 GetDirectionPos(Vector2 from, Vector2 to, float distance, float height) {
  return VECTOR3(GetDirectionPos(from, to, distance)) + kUp * height;
}

void TranslatePos(const Transform& space, bool to_local, Vector2& point) { point = Translated(space, to_local, point); }

void TranslatePos(const Transform& space, bool to_local, Array<float>& points) {
  // An odd number left over at the end is not touched.
  for (int i = 0; i + 1 < points.size(); i += 2) {
    const Vector2 point = Translated(space, to_local, {points[i], points[i + 1]});
    points[i] = point.x;
    points[i + 1] = point.y;
  }
}

void TranslateDeg(const Transform& space, bool to_local, float& degree) {
  // Only the turn about the vertical axis counts, and the sum is not wrapped.
  degree += to_local ? -space.EulerAngles().y : space.EulerAngles().y;
}

bool Contains(Vector2 point, const Transform& space, const Bounds& box) {
  // The test is made at local height 0, so a box that does not span that height contains nothing.
  return box.Contains(VECTOR3(Translated(space, true, point)));
}

bool Contains(Vector3 half_size, Vector3 point) { return glm::all(glm::lessThanEqual(glm::abs(point), half_size)); }

bool TestHit(const Weak<Component>& collider, Vector3 point) {
  // In local space the collider's size and radius apply without the transform's scale.
  const Vector3 local = collider->transform()->PointToLocal(point);
  if (const Weak<BoxCollider> box = As<BoxCollider>(collider)) return Contains(box->size / 2.0F, local - box->center);
  const Weak<SphereCollider> sphere = As<SphereCollider>(collider);
  return sphere && MathUtils::IsNearBy(local, sphere->center, sphere->radius);
}

Vector2 GetFarestPassable(Vector2 start, Vector2 end, bool local, const Transform& space, const Bounds& box) {
  const Vector2 local_start = Translated(space, true, start);
  const Vector2 local_end = Translated(space, true, end);
  // Walks backward, so that the first entry into the box is the last point inside it. For a walk
  // from 0 to 10 and a box from 0 to 4, the entry is at 0.6, which is 4.
  const Optional<float> back = Entry(VECTOR3(local_end), VECTOR3(local_start), box);
  // Each call overwrites this flag, so read it before the next one.
  GetFarestPassable_out_of_bounds = !back;
  if (!back) return local ? local_start : start;
  // The end itself lies in the box and is returned without a round trip through local space.
  if (*back == 0) return local ? local_end : end;
  const Vector2 farthest = dravik::Lerp(local_end, local_start, *back);
  return local ? farthest : Translated(space, false, farthest);
}

Vector2 GetFarestPassable(Vector2 start, float heading, bool local, const Transform& space, const Bounds& box) {
  return GetFarestPassable(start, GetPosition(start, heading, kWalkLength), local, space, box);
}

Transform& GetTempTransform() {
  // Created on first use and then shared, so a caller must finish with it before anything else
  // poses it.
  static const Ref<SceneObject> object = SceneObject::CreateDetached("tmp_go");
  return object->OwnTransform();
}

Matrix4 BuildMatrix2D_trs(Vector2 from, Vector2 to, float radius) {
  // With radius 3, a point 6 to the side has local x = 1, the limit of the matching test; z runs
  // from 0 to 1 between the points.
  return IntoSpace(VECTOR3(from), VECTOR3(to), {2 * radius, 1, glm::distance(from, to)});
}

bool IsPosInMatrix2D_trs(const Matrix4& matrix, Vector3 point) {
  return Rect::FromMinMax({-1, 0}, {1, 1}).Contains(XZ(TransformPoint(matrix, point)));
}

Matrix4 BuildMatrix2D_tr(Vector3 from, Vector3 to) { return IntoSpace(from, to, Vector3(1)); }

bool IsPosInMatrix2D_tr(const Matrix4& matrix, float half_width, float length, Vector3 point, float radius,
                        bool wedge) {
  const Vector3 local = TransformPoint(matrix, point);
  // The box grows by the radius on each side, its corners staying square.
  const bool in_box = std::abs(local.x) <= half_width + radius && local.z >= -radius && local.z <= length + radius;
  // The slanted sides are tested against the centre alone: with half width 2 and length 10, x may
  // reach 1 at z = 5.
  return in_box && !(wedge && std::abs(local.x) / half_width > local.z / length);
}

}  // namespace dravik::MathUtils2
