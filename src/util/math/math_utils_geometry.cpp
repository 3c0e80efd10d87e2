// Distances, positions and shapes.

#include "platform/scene/spatial.h"
#include "util/math/math_utils.h"

namespace dravik::MathUtils {
namespace {

using VectorUtils::XZ;

constexpr std::string_view kMinMaxFormat = "(min:{0}, max:{1}, size:{2})";

template <class Vector>
bool Within(Vector difference, float tolerance) {
  // Each component is held to the tolerance by itself, so the distance between the points may be
  // larger.
  return glm::all(glm::lessThanEqual(glm::abs(difference), Vector(tolerance)));
}

float AngleBetween(Vector2 a, Vector2 b) {
  // Unsigned, from 0 to 180, so the winding of the vectors does not matter. Neither needs unit
  // length, since both arguments scale alike.
  return std::atan2(std::abs(a.x * b.y - a.y * b.x), glm::dot(a, b)) * kRadToDeg;
}

/// Where the perpendicular from `p` meets the line: 0 at `a`, 1 at `b`. Not a number for a segment without length.
float FootParameter(Vector2 a, Vector2 b, Vector2 p) { return glm::dot(b - a, p - a) / Distance_Sq(a, b); }

float MoveIntoView(float view_min, float view_max, float min, float max) {
  // Moves by what is missing, but no more than the room on the other side. For a view from 0 to
  // 10, a target from -3 to 4 moves by 3, and one from -3 to 9 only by 1. A target that sticks out
  // on both sides stays.
  if (view_min > min) return std::min(view_min - min, std::max(0.0F, view_max - max));
  if (view_max < max) return -std::min(max - view_max, std::max(0.0F, min - view_min));
  return 0;
}

}  // namespace

// One component that reaches the tolerance is enough.
bool HasValue(Vector2 v, float tolerance) { return std::abs(v.x) >= tolerance || std::abs(v.y) >= tolerance; }

bool IsEqual(Vector2 a, Vector2 b, float tolerance) { return Within(a - b, tolerance); }

bool IsEqual(Vector3 a, Vector3 b, float tolerance) { return Within(a - b, tolerance); }

bool IsEqual(const Bounds& a, const Bounds& b, float tolerance) {
  // With both centre and size off by the tolerance, a face can differ by one and a half times as
  // much.
  return IsEqual(a.center, b.center, tolerance) && IsEqual(a.size, b.size, tolerance);
}

std::string ToStringMinMax(const Bounds& box) { return Format(kMinMaxFormat, box.min(), box.max(), box.size); }

std::string ToStringMinMax(const Bounds& box, int axis) {
  if (axis < 0 || axis >= Vector3::length()) ThrowBadIndex(axis, Vector3::length());
  return Format(kMinMaxFormat, box.min()[axis], box.max()[axis], box.size[axis]);
}

// Comparing squares spares the root and avoids the approximation in Distance.
bool IsNearBy(Vector2 a, Vector2 b, float distance) { return Distance_Sq(a, b) <= distance * distance; }

// Height counts here, unlike in IsNearBy2D.
bool IsNearBy(Vector3 a, Vector3 b, float distance) { return glm::dot(a - b, a - b) <= distance * distance; }

bool IsNearBy2D(Vector3 a, Vector3 b, float distance) { return IsNearBy(XZ(a), XZ(b), distance); }

float Distance_Sq(Vector2 a, Vector2 b) { return glm::dot(a - b, a - b); }

float Distance(Vector2 a, Vector2 b) { return FastSqrt::Sqrt(Distance_Sq(a, b)); }

float DistanceReal(Vector2 a, Vector2 b) { return glm::distance(a, b); }

float Distance2D_Sq(Vector3 a, Vector3 b) { return Distance_Sq(XZ(a), XZ(b)); }

float Distance2D(Vector3 a, Vector3 b) { return Distance(XZ(a), XZ(b)); }

void GetPosByDistance(Vector2 a, Vector2& b, float distance) {
  const float current = Distance(a, b);
  // When both points coincide there is no direction, and b stays. The rate is not clamped, so b
  // may also move farther out: at distance 10, asking for 15 gives rate 1.5.
  if (current > 0) b = LerpUnclamped(a, b, distance / current);
}

void LimitPosByDistance(Vector2 a, Vector2& b, float max_distance) {
  if (Distance(a, b) > max_distance) GetPosByDistance(a, b, max_distance);
}

void GetTiaopiPos(Vector2 a, Vector2& b, float max_distance, float remaining_distance) {
  // At distance 10 with 3 remaining, the leap covers 7, or 5 if that is the maximum. Within the
  // remaining distance it is 0, which puts b on a.
  GetPosByDistance(a, b, Clamp(Distance(a, b) - remaining_distance, 0, max_distance));
}

Vector2 GetPosition(Vector2 center, float angle, float distance) {
  // Sine goes with x and cosine with y, because the angle is measured from +y toward +x.
  return center + Vector2(std::sin(angle * kDegToRad), std::cos(angle * kDegToRad)) * distance;
}

Array<Vector2> ForeachPosByAngle(Vector2 center, float distance, float start_angle, float step, float max) {
  // Written as a negation to reject not a number too; a step of 0 would never end the loop below.
  if (!(step > 0)) throw UsageError("the angle step must be positive");
  Array<Vector2> positions;
  // The limit itself is left out: step 30 and max 90 give offsets 0, 30 and 60, so six points.
  for (float add = 0; add < max; add += step) {
    positions.push_back(GetPosition(center, start_angle + add, distance));
    positions.push_back(GetPosition(center, start_angle - add, distance));
  }
  return positions;
}

Vector3 GetLerpPos(Vector3 from, Vector3 to, float time_passed, float speed) {
  // The rate is clamped to 1, so the move ends at the target however much time has passed.
  return Lerp(from, to, GetRate(time_passed * speed, glm::distance(from, to)));
}

Vector3 GetDistancePos(Vector3 from, Vector3 to, float max_distance, float near_distance) {
  // Height is removed from the way, so the result keeps the height of the start.
  const Vector3 way = VectorUtils::VECTOR3(XZ(to - from));
  // From 10 away with near distance 2, the move is 8 at most. Inside the near distance it is 0
  // rather than a step back.
  return from + Normalized(way) * Clamp(glm::length(way) - near_distance, 0, max_distance);
}

bool IsPointInPolygon(Vector2 point, const Array<float>& vertices) {
  const int count = vertices.size() / 2;
  const auto toward = [&](int index) { return Vector2(vertices[index * 2], vertices[index * 2 + 1]) - point; };
  float sum = 0;
  // Seen from inside, the edges of a convex polygon span 360 degrees in total, and less from
  // outside. The modulo closes the ring from the last vertex to the first.
  for (int i = 0; i < count; ++i) sum += AngleBetween(toward(i), toward((i + 1) % count));
  // The margin of one degree absorbs rounding. A point on an edge counts as inside, since that
  // edge alone spans 180, but a vertex does not.
  return std::abs(sum - 360) < 1;
}

float PointToSegDistSqr(Vector3 a, Vector3 b, Vector3 p, Vector2& crossing) {
  const float foot = FootParameter(XZ(a), XZ(b), XZ(p));
  // A segment without length makes the foot not a number; the comparison is then false and b is
  // taken.
  crossing = foot < 1 ? Lerp(XZ(a), XZ(b), foot) : XZ(b);
  return Distance_Sq(crossing, XZ(p));
}

float PointToSegDistSqr(Vector3 a, Vector3 b, Vector3 p) {
  Vector2 crossing;
  return PointToSegDistSqr(a, b, p, crossing);
}

bool IsPointVertSeg(Vector3 a, Vector3 b, Vector3 p, float& distance_sq) {
  const float foot = FootParameter(XZ(a), XZ(b), XZ(p));
  const bool on_segment = foot >= 0 && foot <= 1;
  // The distance is 0 when the foot lies off the segment, so it has meaning only if the result is
  // true.
  distance_sq = on_segment ? PointToSegDistSqr(a, b, p) : 0;
  return on_segment;
}

Vector2 CalcMoveOffset(const Bounds& view, const Bounds& target) {
  // Both axes are solved independently, and z plays no part.
  return {MoveIntoView(view.min().x, view.max().x, target.min().x, target.max().x),
          MoveIntoView(view.min().y, view.max().y, target.min().y, target.max().y)};
}

}  // namespace dravik::MathUtils
