/*
 * Builds clips from their descriptions and splits property names into a base and an index. `Read`
 * fills the description records, then passes tracks through `ReadTrack`, which turns list-valued
 * keys into one track per number, and events through `AddEvent`. Adding either can stretch
 * `length`, until a positive length in the description replaces the result.
 */
#include "platform/animation/animation_clip.h"

#include "platform/animation/clip_binding.h"
#include "platform/bundle/field_reader.h"

namespace dravik {
namespace {

constexpr std::string_view kAxes = "xyzw";
constexpr std::string_view kChannels = "rgba";

struct TrackDescription : Record {
  RECORD(TrackDescription);
  MEMBER(std::string, path);
  MEMBER(std::string, component);
  MEMBER(std::string, property);
  MEMBER(std::string, ease, "linear");
  MEMBER(Array<Array<Value>>, keys);
};

struct EventDescription : Record {
  RECORD(EventDescription);
  MEMBER(float, time);
  MEMBER(std::string, method);
  MEMBER(Value, argument);
};

struct ClipDescription : Record {
  RECORD(ClipDescription);
  MEMBER(float, length);
  MEMBER(WrapMode, wrap, WrapMode::Once);
  MEMBER(Array<Ref<TrackDescription>>, tracks);
  MEMBER(Array<Ref<EventDescription>>, events);
};

/// The curve of a track's numbers, or of one item of its lists.
Curve ReadCurve(const TrackDescription& track, Optional<int> item) {
  const auto keys = ValueList::Make();
  // Taken by value because `key[1]` is replaced below, while `ReadTrack` needs the whole list
  // again for the next item.
  for (Array<Value> key : track.keys) {
    if (item) key[1] = key[1][*item];
    keys->push_back(ValueList(std::move(key)));
  }
  return Curve::FromValue(keys, track.ease);
}

/// A transform's properties are known beforehand, so a misspelt one need not pass in silence.
void CheckObjectProperty(const AnimationClip::Track& track) {
  if (!track.component.empty() || track.property == "active") return;
  const Ref<SceneObject> probe = SceneObject::CreateDetached("");
  if (!probe->AddComponent<RectTransform>()->AnimateProperty(track.property, 0)) {
    throw FormatError(Format("an object has no property \"{0}\"", track.property));
  }
}

void ReadTrack(AnimationClip& clip, const TrackDescription& track) {
  if (track.keys.empty()) throw FormatError("it has no keys");
  const ValueList first_values = track.keys[0][1].AsList();
  const auto add = [&](std::string property, Optional<int> item) {
    AnimationClip::Track read{track.path, track.component, std::move(property), ReadCurve(track, item)};
    CheckObjectProperty(read);
    clip.AddTrack(std::move(read));
  };
  // The first key decides for the whole track: a "scale" that starts with {0, 0, 1} yields
  // "scale.x", "scale.y" and "scale.z", each with its own curve.
  if (!first_values) return add(track.property, std::nullopt);
  const std::string_view suffixes = ToLower(track.property).ends_with("color") ? kChannels : kAxes;
  if (first_values.size() > std::ssize(suffixes)) throw FormatError("a key has at most four values");
  for (int i = 0; i < first_values.size(); ++i) add(track.property + '.' + suffixes[i], i);
}

}  // namespace

REGISTER_ASSET(AnimationClip);

// `base` is a view into the argument, which must outlive it.
PropertyName::PropertyName(std::string_view property) : base(property) {
  if (property.size() < 2 || property[property.size() - 2] != '.') return;
  // The two sets share no character, so at most one search succeeds, and `min` prefers it to
  // `npos`, the largest value. "color.a" gives "color" and 3; an unknown suffix stays in `base`.
  const size_t found = std::min(kAxes.find(property.back()), kChannels.find(property.back()));
  if (found == std::string_view::npos) return;
  base.remove_suffix(2);
  index = static_cast<int>(found);
}

void AnimationClip::AddTrack(Track track) {
  length = std::max(length, track.curve.EndTime());
  _tracks.push_back(std::move(track));
}

void AnimationClip::AddEvent(Event event) {
  length = std::max(length, event.time);
  // The event goes before the first later one, so events of equal time keep the order in which
  // they were added.
  const int later = _events.FindIndex([&](const Event& other) { return other.time > event.time; });
  _events.Insert(later < 0 ? _events.size() : later, std::move(event));
}

void AnimationClip::Sample(const Weak<SceneObject>& root, float time) const {
  // The binding lasts for this one pose, so each call looks up the targets again.
  New<ClipBinding>(this, *root)->Apply(WrapTime(time, length, wrap));
}

void AnimationClip::Read(const Value& description, FieldReader& reader) {
  ClipDescription clip;
  reader.Fill(clip, description);
  wrap = clip.wrap;
  for (const Ref<TrackDescription>& track : clip.tracks) {
    ReadingAt(Format("track \"{0}\" of \"{1}\"", track->property, track->path), [&] { ReadTrack(*this, *track); });
  }
  for (const Ref<EventDescription>& event : clip.events) AddEvent({event->time, event->method, event->argument});
  // This must come last, because adding tracks and events only lengthens the clip: with keys up to
  // 0.8 and a stated length of 0.5, it ends at 0.5.
  if (clip.length > 0) length = clip.length;
}

}  // namespace dravik
