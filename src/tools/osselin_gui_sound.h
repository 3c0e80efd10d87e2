#pragma once

#include "platform/scene/component.h"

namespace dravik {

/// Tries sounds out apart from the `SoundManager`: it starts the sound engine by itself, and plays whatever event is
/// written into `cmd`.
class OsselinGuiSound : public Component {
 public:
  RECORD(OsselinGuiSound, Component);
  // From 0 to 100.
  MEMBER(float, sound_bgm, 50);
  MEMBER(float, sound_eft, 50);
  /// A developer's folder of banks. It is only logged.
  MEMBER(std::string, path);
  MEMBER(std::string, cmd);

  Routine InitSound();
  void SetValues();
  void SetEffectSound(float value);
  void SetMusicSound(float value);

  void TestEvent(std::string_view name);
  void PlayUISound(std::string_view name);
  void PlaySoundOnObject(std::string_view name, std::string_view object_name);
  /// Stops the music now, and starts the new one in the next frame.
  void PlayBackground(std::string name);
  void StopBackGround();
  void StopAll();

  Weak<SceneObject> default_listener;
  Weak<SceneObject> back_music_listener;

 private:
  void OnStart() override;
  void OnUpdate() override;
  Weak<SceneObject> FindOrCreateListener(std::string_view name);
  Routine PostNextFrame(std::string name);

  std::string _pre_cmd;
};

}  // namespace dravik
