#include "util/math/easing.h"

#include "platform/host/clock.h"

namespace dravik::easing {
namespace {

constexpr float kOvershoot = 1.70158F;

float Overshooting(float p, float s) { return p * p * ((s + 1) * p - s); }

/// A fall and three ever smaller hops, each a parabola.
float BounceOut(float p) {
  constexpr float kSpan = 2.75F;
  const auto hop = [p](float apex, float height) {
    const float offset = p - apex / kSpan;
    return kSpan * kSpan * offset * offset + height;
  };
  if (p < 1 / kSpan) return hop(0, 0);
  if (p < 2 / kSpan) return hop(1.5F, 0.75F);
  if (p < 2.5F / kSpan) return hop(2.25F, 0.9375F);
  return hop(2.625F, 0.984375F);
}

template <class... Families>
constexpr auto EquationsOf() {
  return std::array{std::array<EaseFunc, 3>{Families::easeIn, Families::easeOut, Families::easeInOut}...};
}

/// In the order of `EaseType`, which starts with `None`.
constexpr auto kEquations = EquationsOf<Linear, Back, Bounce, Circ, Cubic, Expo, Quad, Quart, Quint, Sine, Strong>();

}  // namespace

namespace detail {

float BackIn(float p) { return Overshooting(p, kOvershoot); }

float BackInWide(float p) { return Overshooting(p, kOvershoot * 1.525F); }

float BounceIn(float p) { return 1 - BounceOut(1 - p); }

float CircIn(float p) { return 1 - std::sqrt(1 - p * p); }

float SineIn(float p) { return 1 - std::cos(p * kPi / 2); }

}  // namespace detail

float Expo::easeIn(float t, float b, float c, float d) {
  return t == 0 ? b : c * std::exp2(10 * (t / d - 1)) + b - c * 0.001F;
}

float Expo::easeOut(float t, float b, float c, float d) {
  return t == d ? b + c : c * (1 - std::exp2(-10 * t / d)) + b;
}

float Expo::easeInOut(float t, float b, float c, float d) {
  if (t == 0) return b;
  if (t == d) return b + c;
  const float p = t / (d / 2) - 1;
  return c / 2 * (p < 0 ? std::exp2(10 * p) : 2 - std::exp2(-10 * p)) + b;
}

namespace EaseUtils {

EaseFunc GetEaseFunc(EaseType type) {
  if (type == EaseType::None) return nullptr;
  const size_t index = ToInt(type) - 1;
  if (index >= kEquations.size() * 3) ThrowBadIndex(ToInt(type), kEquations.size() * 3 + 1);
  return kEquations[index / 3][index % 3];
}

float GetRate(float time_pass, float duration, EaseFunc func) {
  if (duration <= 0) return 1;
  const float progress = Clamp01(time_pass / duration);
  return func ? func(progress, 0, 1, 1) : progress;
}

float GetRate(float time_pass, float duration, EaseType type) {
  return GetRate(time_pass, duration, GetEaseFunc(type));
}

float GetRate(float time_start, bool use_real_time, float duration, EaseFunc func) {
  const float now = use_real_time ? static_cast<float>(HostClock::RealTime()) : HostClock::Time();
  return GetRate(now - time_start, duration, func);
}

float GetRate(float time_start, bool use_real_time, float duration, EaseType type) {
  return GetRate(time_start, use_real_time, duration, GetEaseFunc(type));
}

}  // namespace EaseUtils
}  // namespace dravik::easing
