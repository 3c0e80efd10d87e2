#pragma once

#include "platform/audio/sound_clip.h"
#include "platform/scene/component.h"

namespace dravik {

/// A place from which emitters are heard.
class SoundListener : public Component {};

/// Makes the events posted on its object fade with the distance to its nearest listener. Without a listener they
/// play at full volume.
class SoundEmitter : public Component {
 public:
  RECORD(SoundEmitter, Component);
  MEMBER(float, range, 60);  ///< The distance at which nothing is heard any more.

  void AddListener(const Weak<SoundListener>& listener);
  float Gain() const;

 private:
  Array<Weak<SoundListener>> _listeners;
};

/// Plays one clip directly, apart from banks and events.
class SoundSource : public Component {
 public:
  RECORD(SoundSource, Component);
  MEMBER(Ref<SoundClip>, clip);
  MEMBER(bool, loop);

  void Play();
  void Stop();
  bool IsPlaying() const;

 private:
  void OnDisable() override { Stop(); }

  int _voice = 0;
};

}  // namespace dravik
