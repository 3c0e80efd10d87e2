#pragma once

#include "util/math/vector_utils.h"

namespace dravik {

struct Bounds;

/// Small numeric and geometric helpers. Angles are in degrees, and "2D" of 3D points means the ground plane.
namespace MathUtils {

inline constexpr float Dir2Angle = -90;
inline constexpr float Angle2Dir = 90;
inline const Vector2 MinValue_Vector2(std::numeric_limits<float>::lowest());
inline const Vector3 MinValue_Vector3(std::numeric_limits<float>::lowest());

// Numbers.

/// The length of a row of items with spacing between them.
float CalcSize(int count, float size, float spacing);
/// Progress from 0 to 1; 0 of 0 is 0.
float GetRate(double value, double max);
float GetRate(float value, float min, float max);
/// One critically damped step toward the target, snapped to it once near.
float SmoothDamp(float current, float target, float& speed, float smooth_time, float max_speed, float time_step);
float FixSmoothDamp(float current, float target, float& speed, float step_result);
using VectorUtils::RoundToInt;
inline glm::ivec2 RoundToInt2(Vector2 v, int32_t (*round)(double)) { return {round(v.x), round(v.y)}; }
/// Halves go away from zero.
inline int32_t Round(float value) { return TruncToInt(std::round(static_cast<double>(value))); }
/// The nearest multiple toward zero.
inline int32_t ModTo(int32_t value, int32_t modulus) { return value - Remainder(value, modulus); }
/// The first power of two at or above the value.
int32_t MakePowerOfTow(int32_t value);
template <class A, class B>
A Sum(A a, B b) {
  return Value(static_cast<double>(a) + static_cast<double>(b)).To<A>();
}
/// The leading digit, or 10 for a number that begins with "10".
int32_t GetPrefix(int32_t n);
/// From "x,y,z". A bad piece is 0; another number of pieces gives the zero vector.
Vector3 ParseVector3(std::string_view text);

// Comparisons and distances. `Distance` and `Distance2D` take `FastSqrt`'s approximate root.

bool HasValue(Vector2 v, float tolerance);
bool IsEqual(Vector2 a, Vector2 b, float tolerance);
bool IsEqual(Vector3 a, Vector3 b, float tolerance);
bool IsEqual(const Bounds& a, const Bounds& b, float tolerance);
std::string ToStringMinMax(const Bounds& box);
std::string ToStringMinMax(const Bounds& box, int axis);
bool IsNearBy(Vector2 a, Vector2 b, float distance);
bool IsNearBy(Vector3 a, Vector3 b, float distance);
bool IsNearBy2D(Vector3 a, Vector3 b, float distance);
float Distance_Sq(Vector2 a, Vector2 b);
float Distance(Vector2 a, Vector2 b);
float DistanceReal(Vector2 a, Vector2 b);
float Distance2D_Sq(Vector3 a, Vector3 b);
float Distance2D(Vector3 a, Vector3 b);

// Positions. The first three move `b` along the line from `a`, by the approximate distance.

void GetPosByDistance(Vector2 a, Vector2& b, float distance);
void LimitPosByDistance(Vector2 a, Vector2& b, float max_distance);
/// The landing point of a leap that stops short of its target.
void GetTiaopiPos(Vector2 a, Vector2& b, float max_distance, float remaining_distance);
/// Angle 0 points along +y, 90 along +x.
Vector2 GetPosition(Vector2 center, float angle, float distance);
/// Points on a circle, fanning out to both sides of the start angle, which comes twice.
Array<Vector2> ForeachPosByAngle(Vector2 center, float distance, float start_angle, float step, float max);
Vector3 GetLerpPos(Vector3 from, Vector3 to, float time_passed, float speed);
/// Toward `to` on the ground, stopping `near_distance` short of it.
Vector3 GetDistancePos(Vector3 from, Vector3 to, float max_distance, float near_distance);

// Angles and looping animations.

/// Into 0 up to 360.
float RoundAngle(float angle);
/// Into -180 up to 180.
float RoundAngle180(float angle);
/// Which of `steps` sectors holds the angle; sector 0 is centred on angle 0.
int GetAngleStep(float angle, int steps);
float GetShakeAngle(float time_passed, float cycle, float amplitude);
int GetFrameId(int frame_count, float cycle, float start_time);
/// For a loop that rests on `stop_frame` for `stop_time` after each run.
int GetFrameId(int frame_count, float start_time, float play_time, float stop_time, int stop_frame);

// Chance.

template <class T>
T GetRandom(const Array<T>& array) {
  return array[Random::Range(0, array.size())];
}
/// Weights are in per cent; -1 when the draw falls beyond their sum.
int GetRandomIndex(const Array<int32_t>& weights);
/// Different numbers from `min` to `max`, both included. Absent when there are not so many.
Optional<Array<int32_t>> RandomNums(int32_t min, int32_t max, int count);
bool TestRand01(float probability);
Vector3 GetRandomPos(Vector3 point, float range);
Vector2 RandomRadius(Vector2 center, float radius);

// Shapes.

/// For a convex polygon, given as x0, y0, x1, y1 and so on.
bool IsPointInPolygon(Vector2 point, const Array<float>& vertices);
/// On the ground plane; `crossing` is the segment's nearest point.
float PointToSegDistSqr(Vector3 a, Vector3 b, Vector3 p, Vector2& crossing);
float PointToSegDistSqr(Vector3 a, Vector3 b, Vector3 p);
/// Whether the foot of the perpendicular from `p` lies on the segment.
bool IsPointVertSeg(Vector3 a, Vector3 b, Vector3 p, float& distance_sq);
/// The move that brings the target into view, as far as it can without pushing its other side out.
Vector2 CalcMoveOffset(const Bounds& view, const Bounds& target);

}  // namespace MathUtils
}  // namespace dravik
