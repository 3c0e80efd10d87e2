#pragma once

#include "base/records/record_tables.h"
#include "platform/animation/animation_clip.h"
#include "platform/scene/component.h"

namespace dravik {

/// One clip of a player, and how far it has played.
class ClipState final : public Object {
 public:
  ClipState(std::string_view state_name, Ref<AnimationClip> state_clip);

  float Length() const { return clip->length; }
  float NormalizedTime() const { return Length() > 0 ? time / Length() : 0; }
  void SetNormalizedTime(float fraction) { time = fraction * Length(); }

  const std::string name;
  const Ref<AnimationClip> clip;
  /// Seconds; it runs on beyond the length while the clip loops.
  float time = 0;
  float speed = 1;
  WrapMode wrap;
};

/// Plays named clips on its object's tree, one at a time, on the scaled clock between the updates and the late
/// updates. A clip's events are sent as messages to the object. Deactivating the object stops it.
class ClipPlayer final : public Component {
 public:
  RECORD(ClipPlayer, Component);
  /// What `Play()` plays.
  MEMBER(Ref<AnimationClip>, default_clip);
  /// More clips, known by their own names. `AddClip` adds to a player that is in use.
  MEMBER(Array<Ref<AnimationClip>>, clips);
  /// Plays the default clip whenever the player is enabled.
  MEMBER(bool, play_automatically, true);

  /// Under the clip's own name unless one is given. It replaces a clip of that name.
  void AddClip(const Ref<AnimationClip>& clip, std::string_view name = {});
  void RemoveClip(std::string_view name);
  /// These two give null for an unknown name.
  Ref<AnimationClip> GetClip(std::string_view name);
  Ref<ClipState> State(std::string_view name);
  Array<Ref<ClipState>> States();

  /// Stops any other clip; one that is playing already goes on. False when there is no such clip.
  bool Play();
  bool Play(std::string_view name);
  /// Stops and rewinds, leaving the pose as it is.
  void Stop();
  void Stop(std::string_view name);
  void Rewind();
  bool IsPlaying() const { return static_cast<bool>(_playing); }
  /// False for an unknown name.
  bool IsPlaying(std::string_view name) const { return _playing && _playing->name == name; }
  /// Poses the tree now, as the playing clip stands.
  void Sample();

  void CopyStateFrom(const Component& original, const CloneMap& clones) override;

 private:
  static void AdvanceAll();
  static const bool kHooked;

  void OnEnable() override;
  void OnDisable() override;
  void AdoptFieldClips();
  void Begin(const Ref<ClipState>& state);
  void Advance(float seconds);
  void SendEvents(const Ref<ClipState>& state, float from, float to, bool include_from);

  Array<Ref<ClipState>> _states;
  Ref<ClipState> _playing;
  Ref<class ClipBinding> _binding;
  /// The playing clip has not been advanced yet, so an event at its very start is still due.
  bool _just_started = false;
  bool _listed = false;
};

/// Plays the clip and waits for its end. It ends at once when there is no player or no such clip, and when the player
/// goes, another clip takes over or the object is deactivated.
Routine PlayClipToEnd(Weak<ClipPlayer> player, std::string clip);

}  // namespace dravik

// The field table of this record is built once, in clip_player.cpp.
// clang-format off
#define DRAVIK_CLIP_PLAYER_RECORDS(R) \
  R(dravik::ClipPlayer)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_CLIP_PLAYER_RECORDS);
