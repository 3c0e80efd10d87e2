#pragma once

#include "platform/scene/transform.h"
#include "util/math/math_utils.h"

/// Math on the ground plane and in the local space of scene objects. A `Vector2` is a ground point (x, z), a flat
/// array holds x0, z0, x1, z1 and so on, and a heading is in degrees from +z toward +x.
namespace dravik::MathUtils2 {

using MathUtils::Distance;
using MathUtils::Distance_Sq;
using MathUtils::GetDistancePos;
using MathUtils::GetPosition;

// Numbers and ranges.

/// Whether the offset of this frame reaches the speed.
bool IsMoving(float offset_sq, float min_speed);
/// From `start` up to `end`; the range wraps around when it ends before it starts.
bool IsInRange(int value, int start, int end);
bool IsInRangeArray(int start, int end, const Array<int32_t>& values);
/// Not a number for 0 of 0, unlike `MathUtils::GetRate`.
inline float GetRate(float min, float max, float current) { return Clamp01((current - min) / (max - min)); }
inline float Lerp(float min, float max, float current, float a, float b) {
  return LerpUnclamped(a, b, GetRate(min, max, current));
}
/// Passes `middle` at rate 0.5.
float Lerp3(float rate, float first, float middle, float last);
inline int Compare(float a, float b) { return a < b ? -1 : a > b ? 1 : 0; }
inline float Double(float x) { return x * x; }
Bytes CloneOffset(ByteView bytes, int offset);
/// The whole parts of x and of z agree.
bool IsEqual_Int_2d(Vector3 a, Vector3 b);
inline float Distance(float x, float y) { return Distance(Vector2(), Vector2(x, y)); }
/// Grows the rectangle on all four sides.
void Add(Rect& rect, float margin);

/// Into 0 up to `cycle`.
float CircleRound(float value, float cycle);
/// Above -cycle / 2, and at most cycle / 2.
float CircleRoundHalf(float value, float cycle);
/// A step toward the target, never past it.
inline float Near(float current, float target, float max_step) {
  return Clamp(target, current - max_step, current + max_step);
}

// The same for each component.
template <glm::length_t N>
glm::vec<N, float> CircleRoundHalf(glm::vec<N, float> value, float cycle) {
  for (int i = 0; i < N; ++i) value[i] = CircleRoundHalf(value[i], cycle);
  return value;
}
template <glm::length_t N>
glm::vec<N, float> Near(glm::vec<N, float> current, glm::vec<N, float> target, float max_step) {
  return glm::clamp(target, current - max_step, current + max_step);
}
using dravik::Approximately;
template <glm::length_t N>
bool Approximately(glm::vec<N, float> a, glm::vec<N, float> b) {
  return std::ranges::all_of(std::views::iota(0, int{N}), [&](int i) { return Approximately(a[i], b[i]); });
}

// Headings and paths.

/// From -180 to 180.
inline float XZ2Degree(float dx, float dz) { return std::atan2(dx, dz) * kRadToDeg; }
inline float XZ2Degree(Vector3 from, Vector3 to) { return XZ2Degree(to.x - from.x, to.z - from.z); }
inline float XZ2Degree(const Array<float>& line) { return XZ2Degree(line[2] - line[0], line[3] - line[1]); }
/// The angle at `b`, from 0 to 180.
float CalcDegree(glm::ivec2 a, glm::ivec2 b, glm::ivec2 c);
bool IsNearAngle(float a, float b, float tolerance);
/// The sum of two winds.
void CalcWindAngle(float angle1, float speed1, float angle2, float speed2, float& angle, float& speed);
/// Shortens the last segment, at most to nothing.
void CutPathEnd(Array<float>& path, float cut_length);
/// The point at a distance from `from`, toward `to` on the ground.
Vector2 GetDirectionPos(Vector2 from, Vector2 to, float distance);
Vector3 GetDirectionPos(Vector3 from, Vector3 to, float distance);
Vector3 GetDirectionPos(Vector2 from, Vector2 to, float distance, float height);

// Local space and areas. A box is in its transform's space.

void TranslatePos(const Transform& space, bool to_local, Vector2& point);
void TranslatePos(const Transform& space, bool to_local, Array<float>& points);
void TranslateDeg(const Transform& space, bool to_local, float& degree);
bool Contains(Vector2 point, const Transform& space, const Bounds& box);
bool Contains(Vector3 half_size, Vector3 point);
/// For box and sphere colliders; any other component misses.
bool TestHit(const Weak<Component>& collider, Vector3 point);

/// The last walk never entered its box, and the answer was its start.
inline bool GetFarestPassable_out_of_bounds = false;
/// The last point of a straight walk that lies in the box, in local space if `local` is set.
Vector2 GetFarestPassable(Vector2 start, Vector2 end, bool local, const Transform& space, const Bounds& box);
Vector2 GetFarestPassable(Vector2 start, float heading, bool local, const Transform& space, const Bounds& box);

/// A transform outside every scene, for scratch work.
Transform& GetTempTransform();
/// The area between two points, reaching twice the radius to either side.
Matrix4 BuildMatrix2D_trs(Vector2 from, Vector2 to, float radius);
bool IsPosInMatrix2D_trs(const Matrix4& matrix, Vector3 point);
/// The space that stands at `from` and faces `to`.
Matrix4 BuildMatrix2D_tr(Vector3 from, Vector3 to);
/// Whether a round object touches the box ahead. A wedge narrows to a point at the origin.
bool IsPosInMatrix2D_tr(const Matrix4& matrix, float half_width, float length, Vector3 point, float radius, bool wedge);

}  // namespace dravik::MathUtils2
