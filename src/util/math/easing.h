#pragma once

#include "base/base.h"

/// The interpolation curves of animations and tweens.
namespace dravik::easing {

/// The value at time `t` of a move that starts at `b` and changes by `c` within the duration `d`.
using EaseFunc = float (*)(float t, float b, float c, float d);

// clang-format off
NAMED_ENUM(EaseType, None = 0,
           Linear_In, Linear_Out, Linear_InOut,
           Back_In, Back_Out, Back_InOut,
           Bounce_In, Bounce_Out, Bounce_InOut,
           Circ_In, Circ_Out, Circ_InOut,
           Cubic_In, Cubic_Out, Cubic_InOut,
           Expo_In, Expo_Out, Expo_InOut,
           Quad_In, Quad_Out, Quad_InOut,
           Quart_In, Quart_Out, Quart_InOut,
           Quint_In, Quint_Out, Quint_InOut,
           Sine_In, Sine_Out, Sine_InOut,
           Strong_In, Strong_Out, Strong_InOut);
// clang-format on

namespace detail {

/// A shape maps progress from 0 to 1 onto the part of the change that is made.
using Shape = float (*)(float);

float BackIn(float p);
float BackInWide(float p);
float BounceIn(float p);
float CircIn(float p);
float SineIn(float p);
template <int kPower>
float PowerIn(float p) {
  if constexpr (kPower == 1) {
    return p;
  } else {
    return p * PowerIn<kPower - 1>(p);
  }
}

/// The three equations that follow from an ease-in shape: it, its mirror image, and half of each.
template <Shape kIn, Shape kHalf = kIn>
struct Family {
  static float easeIn(float t, float b, float c, float d) { return c * kIn(t / d) + b; }
  static float easeOut(float t, float b, float c, float d) { return c * (1 - kIn(1 - t / d)) + b; }
  static float easeInOut(float t, float b, float c, float d) {
    const float p = t / (d / 2);
    return c / 2 * (p < 1 ? kHalf(p) : 2 - kHalf(2 - p)) + b;
  }
};

}  // namespace detail

struct Linear {
  static float easeNone(float t, float b, float c, float d) { return c * t / d + b; }
  static constexpr EaseFunc easeIn = easeNone;
  static constexpr EaseFunc easeOut = easeNone;
  static constexpr EaseFunc easeInOut = easeNone;
};

struct Expo {
  static float easeIn(float t, float b, float c, float d);
  static float easeOut(float t, float b, float c, float d);
  static float easeInOut(float t, float b, float c, float d);
};

using Back = detail::Family<detail::BackIn, detail::BackInWide>;
using Bounce = detail::Family<detail::BounceIn>;
using Circ = detail::Family<detail::CircIn>;
using Sine = detail::Family<detail::SineIn>;
using Quad = detail::Family<detail::PowerIn<2>>;
using Cubic = detail::Family<detail::PowerIn<3>>;
using Quart = detail::Family<detail::PowerIn<4>>;
using Quint = detail::Family<detail::PowerIn<5>>;
using Strong = Quint;

namespace EaseUtils {

/// Null for `None`.
EaseFunc GetEaseFunc(EaseType type);

/// The eased progress; linear without a curve, and 1 for a duration that is not positive.
float GetRate(float time_pass, float duration, EaseFunc func);
float GetRate(float time_pass, float duration, EaseType type);
/// The same for the time since `time_start`, on the real or the scaled clock.
float GetRate(float time_start, bool use_real_time, float duration, EaseFunc func);
float GetRate(float time_start, bool use_real_time, float duration, EaseType type);

}  // namespace EaseUtils
}  // namespace dravik::easing
