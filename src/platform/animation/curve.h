#pragma once

#include "base/base.h"

namespace dravik {

/// What time does beyond the end. The numbers are stored in files. A curve takes `Default` and `Once` as
/// `ClampForever`; a clip takes `Default` as `Once`.
NAMED_ENUM(WrapMode, Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8);

/// The time brought into 0 to `length`.
float WrapTime(float time, float length, WrapMode mode);

struct Keyframe {
  float time = 0;
  float value = 0;
  /// Slopes, in value per second. An infinite one holds the earlier value up to the later key.
  float in_tangent = 0;
  float out_tangent = 0;

  bool operator==(const Keyframe&) const = default;
};

/// A number over time: cubic Hermite pieces between keys.
class Curve {
 public:
  Curve() = default;
  explicit Curve(Array<Keyframe> keys);
  static Curve Linear(float start_time, float start_value, float end_time, float end_value);
  static Curve EaseInOut(float start_time, float start_value, float end_time, float end_value);
  /// From a list of keys, each `{time, value}` or `{time, value, in_tangent, out_tangent}`. Keys without tangents
  /// follow `ease`: "linear", "smooth" (flat at each key) or "step". Throws `FormatError`.
  static Curve FromValue(const Value& keys, std::string_view ease = "linear");

  /// 0 without keys.
  float Evaluate(float time) const;
  /// In the order of their times.
  const Array<Keyframe>& Keys() const { return _keys; }
  void AddKey(const Keyframe& key);
  float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

  WrapMode pre_wrap = WrapMode::ClampForever;
  WrapMode post_wrap = WrapMode::ClampForever;

 private:
  Array<Keyframe> _keys;
};

}  // namespace dravik
