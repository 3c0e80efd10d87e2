#pragma once

#include "platform/animation/curve.h"
#include "platform/bundle/asset.h"

namespace dravik {

class SceneObject;

/// Curves that drive the properties of an object's tree, and events that are sent on the way. Its description:
///
///     { length = 0.5, wrap = "Loop",                       -- by default the last key's time, and "Once"
///       tracks = {
///         { path = "icon", property = "scale", ease = "smooth", keys = { {0, {0, 0, 1}}, {0.5, {1, 1, 1}} } },
///         { path = "icon", component = "Image", property = "color.a", keys = { {0, 0}, {0.2, 1} } } },
///       events = { { time = 0.25, method = "OnWave", argument = 2 } } }
///
/// Without a component the property is "active", "position", "rotation" (Euler angles), "scale", or a rectangle's
/// "anchored_position", "size_delta", "anchor_min", "anchor_max" or "pivot". With one it is "enabled", a numeric
/// field, or whatever its `AnimateProperty` knows. ".x" to ".w" and ".r" to ".a" pick one number; keys whose values
/// are lists drive them all (as ".r" to ".a" if the property's name ends in "color"). Keys are those of
/// `Curve::FromValue`. A track whose target is missing is skipped.
class AnimationClip final : public Asset {
 public:
  RECORD(AnimationClip, Asset);

  struct Track {
    std::string path;
    std::string component;
    std::string property;
    Curve curve;
  };
  struct Event {
    float time = 0;
    std::string method;
    Value argument;
  };

  /// These two lengthen the clip where they must.
  void AddTrack(Track track);
  void AddEvent(Event event);
  const Array<Track>& Tracks() const { return _tracks; }
  /// In the order of their times.
  const Array<Event>& Events() const { return _events; }

  /// Poses the tree as at that time, without events.
  void Sample(const Weak<SceneObject>& root, float time) const;

  void Read(const Value& description, FieldReader& reader) override;

  /// Seconds.
  float length = 0;
  WrapMode wrap = WrapMode::Once;

 private:
  Array<Track> _tracks;
  Array<Event> _events;
};

/// One number of a property's name, such as "color.a": the part before the dot, and the index that follows it.
struct PropertyName {
  explicit PropertyName(std::string_view property);

  std::string_view base;
  /// 0 to 3, or -1 without a suffix.
  int index = -1;
};

}  // namespace dravik
