/*
 * Evaluates keyframe curves by first wrapping a time outside the keys back into their range, then
 * finding the two keys around it by binary search and blending them with a cubic. The search needs
 * the keys sorted by time: the constructor sorts them, `FromValue` refuses a list out of order,
 * and `AddKey` inserts at the right place. An infinite tangent marks a segment that holds its
 * first value instead of blending.
 */
#include "platform/animation/curve.h"

#include "platform/bundle/field_reader.h"

namespace dravik {
namespace {

constexpr float kHold = std::numeric_limits<float>::infinity();

float Slope(const Keyframe& from, const Keyframe& to) {
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

// `span` scales the tangents, which are slopes per second, to the 0 to 1 range of `t`. It must be
// above 0, which `Evaluate` ensures by passing keys with `from.time <= time < to.time`. From 0 to
// 10 with flat tangents, `t` = 0.25 gives 10 * 0.0625 * 2.5 = 1.5625.
float Hermite(const Keyframe& from, const Keyframe& to, float time) {
  if (std::isinf(from.out_tangent) || std::isinf(to.in_tangent)) return from.value;
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (from.out_tangent * rest - to.in_tangent * t);
}

}  // namespace

float WrapTime(float time, float length, WrapMode mode) {
  // Positive infinity gives the end; NaN, negative infinity and an empty length give 0.
  if (!(length > 0) || !std::isfinite(time)) return time > 0 && length > 0 ? length : 0;
  // `floor` also brings negative times into range: -0.5 with a length of 2 becomes 1.5.
  if (mode == WrapMode::Loop) time -= std::floor(time / length) * length;
  // Folds a loop of double length: with a length of 2, time 3 stays 3 in the loop of 4 and becomes
  // 2 - |3 - 2| = 1.
  if (mode == WrapMode::PingPong) time = length - std::abs(WrapTime(time, 2 * length, WrapMode::Loop) - length);
  return Clamp(time, 0, length);
}

Curve::Curve(Array<Keyframe> keys) : _keys(std::move(keys)) {
  _keys.Sort([](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

Curve Curve::Linear(float start_time, float start_value, float end_time, float end_value) {
  const float slope = Slope({start_time, start_value}, {end_time, end_value});
  return Curve({{start_time, start_value, slope, slope}, {end_time, end_value, slope, slope}});
}

Curve Curve::EaseInOut(float start_time, float start_value, float end_time, float end_value) {
  return Curve({Keyframe{start_time, start_value}, Keyframe{end_time, end_value}});
}

Curve Curve::FromValue(const Value& keys, std::string_view ease) {
  if (ease != "linear" && ease != "smooth" && ease != "step") throw FormatError(Format("unknown ease \"{0}\"", ease));
  const ValueList list = ItemsOf(keys);
  Curve curve;
  for (const Value& key : list) {
    const auto numbers = FieldReader::ReadPlain<Array<float>>(key);
    if (numbers.size() != 2 && numbers.size() != 4) throw FormatError("a key has two numbers or four");
    // Equal times pass and make a jump, where the last of those keys counts from that time on.
    if (!std::isfinite(numbers[0]) || (!curve._keys.empty() && numbers[0] < curve.EndTime())) {
      throw FormatError("keys must be in the order of their times");
    }
    const bool has_tangents = numbers.size() == 4;
    curve._keys.push_back({numbers[0], numbers[1], has_tangents ? numbers[2] : 0, has_tangents ? numbers[3] : 0});
  }
  // A second pass, since a slope needs both neighbours. Each segment sets its own two ends, so a
  // key between two segments can have a corner. Keys given with four numbers keep their tangents.
  for (int i = 0; i + 1 < list.size() && ease != "smooth"; ++i) {
    const float tangent = ease == "step" ? kHold : Slope(curve._keys[i], curve._keys[i + 1]);
    if (list[i].AsList().size() == 2) curve._keys[i].out_tangent = tangent;
    if (list[i + 1].AsList().size() == 2) curve._keys[i + 1].in_tangent = tangent;
  }
  return curve;
}

void Curve::AddKey(const Keyframe& key) {
  // Among keys of the same time the new one goes last.
  const int later = _keys.FindIndex([&](const Keyframe& other) { return other.time > key.time; });
  _keys.Insert(later < 0 ? _keys.size() : later, key);
}

float Curve::Evaluate(float time) const {
  const std::span<const Keyframe> keys = _keys.span();
  if (keys.empty()) return 0;
  const float start = keys.front().time;
  // Wrapping counts from the first key, not from 0. The end time itself is not wrapped, so a
  // looping curve still gives its last value there.
  if (time < start || time > EndTime()) {
    time = start + WrapTime(time - start, EndTime() - start, time < start ? pre_wrap : post_wrap);
  }
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  // No key is later than the end time. This also serves a curve with a single key, whose length is
  // 0.
  if (next == keys.end()) return keys.back().value;
  return next == keys.begin() ? next->value : Hermite(next[-1], *next, time);
}

}  // namespace dravik
