#pragma once

#include "platform/skeleton/skeleton.h"

namespace dravik {

/// Plays a skeleton's animations one after another, easing from each into the next. One that does not loop holds its
/// last pose.
class AnimationTrack final : public Object {
 public:
  explicit AnimationTrack(Ref<Skeleton> skeleton) : _skeleton(std::move(skeleton)) {}

  /// Replaces what plays and what waits. Both throw `KeyError`, and change nothing, for an unknown name.
  void SetAnimation(std::string_view name, bool loop);
  /// Plays it once all before it have ended; a looping one ends with the round that it is in.
  void AddAnimation(std::string_view name, bool loop);

  /// Empty before the first animation.
  std::string_view CurrentName() const { return _current.animation ? _current.animation->name : std::string_view(); }
  /// Seconds into the current animation, or into its current round.
  float Time() const { return _time; }

  /// Moves on by `seconds` x `time_scale`, and poses the skeleton.
  void Advance(float seconds);

  float time_scale = 1;

 private:
  struct Entry {
    const SkeletonAnimation* animation = nullptr;
    bool loop = false;
  };

  Entry Find(std::string_view name, bool loop) const;
  void Start(const Entry& entry);
  void EaseIn();

  Ref<Skeleton> _skeleton;
  Entry _current;
  Array<Entry> _waiting;
  float _time = 0;
  bool _has_posed = false;
  /// The pose that the current animation took over, while it is still eased out.
  Array<BonePose> _left_pose;
  float _time_since_start = 0;
};

}  // namespace dravik
