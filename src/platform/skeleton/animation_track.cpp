#include "platform/skeleton/animation_track.h"

namespace dravik {

void AnimationTrack::SetAnimation(std::string_view name, bool loop) {
  Start(Find(name, loop));
  _waiting.clear();
}

void AnimationTrack::AddAnimation(std::string_view name, bool loop) {
  const Entry entry = Find(name, loop);
  if (_current.animation) _waiting.push_back(entry);
  else Start(entry);
}

void AnimationTrack::Advance(float seconds) {
  if (!_current.animation) return;
  const float step = std::max(0.0F, seconds * time_scale);
  _time += step;
  _time_since_start += step;
  while (_time >= _current.animation->duration && !_waiting.empty()) {
    const float surplus = _time - _current.animation->duration;
    Start(_waiting.RemoveAt(0));
    _time = _time_since_start = surplus;
  }
  const float duration = _current.animation->duration;
  _time = _current.loop && duration > 0 ? std::fmod(_time, duration) : std::min(_time, duration);

  _skeleton->Apply(*_current.animation, _time);
  EaseIn();
  _has_posed = true;
}

AnimationTrack::Entry AnimationTrack::Find(std::string_view name, bool loop) const {
  const SkeletonAnimation* animation = _skeleton->data().FindAnimation(name);
  if (!animation) throw KeyError(Format("Skeleton {0} has no animation \"{1}\"", _skeleton->data().name, name));
  return {animation, loop};
}

void AnimationTrack::Start(const Entry& entry) {
  if (_current.animation) _skeleton->RestoreAttachments(*_current.animation);
  _left_pose.clear();
  if (_has_posed) {
    for (const Bone& bone : _skeleton->bones) _left_pose.push_back(bone.pose);
  }
  _current = entry;
  _time = _time_since_start = 0;
}

void AnimationTrack::EaseIn() {
  const float mix_time = _skeleton->data().mix_time;
  if (_time_since_start >= mix_time) return _left_pose.clear();
  const float weight = _time_since_start / mix_time;
  for (int i = 0; i < _left_pose.size(); ++i) {
    const BonePose& left = _left_pose[i];
    BonePose& pose = _skeleton->bones[i].pose;
    pose = {Lerp(left.position, pose.position, weight),
            left.rotation + std::remainder(pose.rotation - left.rotation, 360.0F) * weight,
            Lerp(left.scale, pose.scale, weight)};
  }
}

}  // namespace dravik
