// Numbers, angles and chance.

#include "util/math/math_utils.h"

#include "core/log/log.h"
#include "platform/host/clock.h"

namespace dravik::MathUtils {
namespace {

constexpr float kFullTurn = 360;
constexpr float kSnapDistance = 0.001F;
// Bounds the redrawing in RandomNums, where nearly used-up ranges yield mostly repeats.
constexpr int kMaxDraws = 10000;

// Dividing 0 by 0 gives not a number, which is caught before the clamp.
float ClampRate(float rate) { return std::isnan(rate) ? 0 : Clamp01(rate); }

/// The exact solution of a critically damped spring, with the distance limited to what `max_speed` allows.
float DampedStep(float current, float target, float& speed, float smooth_time, float max_speed, float time_step) {
  // Keeps the stiffness finite for a smooth time of 0.
  smooth_time = std::max(smooth_time, 1e-4F);
  const float stiffness = 2 / smooth_time;
  // From 10 toward 0 with speed limit 2 and smooth time 1, the offset is cut to 2, so this step
  // heads for 8.
  const float offset = Clamp(current - target, -max_speed * smooth_time, max_speed * smooth_time);
  const float drift = (speed + stiffness * offset) * time_step;
  const float decay = std::exp(-stiffness * time_step);
  // The drift above must be taken from the old speed before it is overwritten here.
  speed = (speed - stiffness * drift) * decay;
  return current - offset + (offset + drift) * decay;
}

}  // namespace

// Three items of 10 with spacing 2 take 34; no items take 0, since the number of gaps is kept from
// going negative.
float CalcSize(int count, float size, float spacing) {
  return static_cast<float>(count) * size + static_cast<float>(std::max(count - 1, 0)) * spacing;
}

float GetRate(double value, double max) { return ClampRate(static_cast<float>(value / max)); }

float GetRate(float value, float min, float max) { return ClampRate((value - min) / (max - min)); }

float SmoothDamp(float current, float target, float& speed, float smooth_time, float max_speed, float time_step) {
  const float step_result = DampedStep(current, target, speed, smooth_time, max_speed, time_step);
  return FixSmoothDamp(current, target, speed, step_result);
}

// Returns the step only while it is still short of the target by more than the snap distance.
// Arriving or overshooting ends the motion with speed 0.
float FixSmoothDamp(float current, float target, float& speed, float step_result) {
  if (current < target && step_result + kSnapDistance < target) return step_result;
  if (current > target && step_result - kSnapDistance > target) return step_result;
  speed = 0;
  // The comparison is also false for not a number, so such a target leaves the current value in
  // place.
  return std::islessgreater(current, target) ? target : current;
}

// Values below 1 give 1, and 5 gives 8.
int32_t MakePowerOfTow(int32_t value) { return Value(std::bit_ceil<uint32_t>(std::max(value, 1))).To<int32_t>(); }

int32_t GetPrefix(int32_t n) {
  while (n > 10) n /= 10;
  // 1234 shrinks to 1, while 105 stops at 10. Negative numbers come back unchanged.
  return n;
}

Vector3 ParseVector3(std::string_view text) {
  const Array<std::string> pieces = Split(text, ',');
  Vector3 vector;
  if (pieces.size() != Vector3::length()) return vector;
  for (int i = 0; i < pieces.size(); ++i) vector[i] = TryParse<float>(pieces[i]).value_or(0);
  return vector;
}

float RoundAngle(float angle) {
  // The rest keeps the sign of the angle, so -90 has to be lifted to 270.
  const float rest = std::fmod(angle, kFullTurn);
  // Again, since a tiny negative angle plus a full turn rounds to a full turn.
  return rest < 0 ? std::fmod(rest + kFullTurn, kFullTurn) : rest;
}

float RoundAngle180(float angle) {
  const float rest = std::remainder(angle, kFullTurn);
  // An exact half turn can come out with either sign, so 180 is folded onto -180.
  return rest == kFullTurn / 2 ? -rest : rest;
}

int GetAngleStep(float angle, int steps) {
  // Adding half a sector centres sector 0: with 8 steps, 350 becomes 12.5 after wrapping and falls
  // in sector 0.
  const float width = kFullTurn / static_cast<float>(steps);
  return FloorToInt(RoundAngle(angle + width / 2) / width);
}

float GetShakeAngle(float time_passed, float cycle, float amplitude) {
  return std::sin(std::fmod(time_passed, cycle) / cycle * 2 * kPi) * amplitude;
}

int GetFrameId(int frame_count, float cycle, float start_time) {
  return GetFrameId(frame_count, start_time, cycle, 0, 0);
}

int GetFrameId(int frame_count, float start_time, float play_time, float stop_time, int stop_frame) {
  if (frame_count < 2) return 0;
  // With 4 frames, 2 seconds of play and 1 of rest, time 1.5 shows frame 3 and time 2.5 the stop
  // frame. A loop of length 0 gives not a number, which also ends at the stop frame.
  const float time = std::fmod(HostClock::Time() - start_time, play_time + stop_time);
  return time < play_time ? FloorToInt(time / play_time * static_cast<float>(frame_count)) : stop_frame;
}

int GetRandomIndex(const Array<int32_t>& weights) {
  int32_t draw = Random::Range(0, 100);
  // The draw is used up weight by weight, so the order of visits matters: for weights 30 and 20, a
  // draw of 35 becomes 5, then -15, and picks index 1.
  return weights.FindIndex([&](int32_t weight) { return (draw -= weight) < 0; });
}

Optional<Array<int32_t>> RandomNums(int32_t min, int32_t max, int count) {
  // Counted in 64 bits, because the full int32_t range has more numbers than an int32_t can hold.
  const int64_t available = int64_t{max} - min + 1;
  if (count > available) return std::nullopt;
  Array<int32_t> numbers;
  // When every number is needed, they are listed in ascending order without drawing.
  if (count == available) {
    for (int i = 0; i < count; ++i) numbers.push_back(min + i);
  }
  for (int draws = 0; numbers.size() < count && draws < kMaxDraws; ++draws) {
    const int32_t number = Random::Range(min, max + 1);
    if (!numbers.Contains(number)) numbers.push_back(number);
  }
  if (numbers.size() < count) Log::LogError("[RandomNums] 存在死循环");
  numbers.resize(count);
  return numbers;
}

bool TestRand01(float probability) { return Random::Range(0.0F, 1.0F) < probability; }

// Picks from a square around the point, not a circle, and keeps the height.
Vector3 GetRandomPos(Vector3 point, float range) {
  return point + Vector3{Random::Range(-range, range), 0, Random::Range(-range, range)};
}

Vector2 RandomRadius(Vector2 center, float radius) {
  const float angle = Random::Range(0.0F, 2 * kPi);
  return center + Random::Range(0.0F, radius) * Vector2(std::cos(angle), std::sin(angle));
}

}  // namespace dravik::MathUtils
