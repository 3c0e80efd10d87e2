#pragma once

#include <mutex>

#include "core/event/my_event.h"
#include "core/module/control_base.h"
#include "resource/managers/sound_def.h"

namespace dravik {

class UIBehaviour;
enum class InputType : int32_t;

/// The game's one way to the sound engine (`BaseMM::sound`). It also makes the sounds of buttons and tabs. An event
/// that no bank defines is silent.
class SoundManager : public ControlBase {
 public:
  static constexpr std::string_view kBankFolder = "audio";

  void Init() override;
  /// Starts the engine and loads the banks, once. A failure goes to `BaseLoaderControl::LoadingException`.
  Routine InitSound();
  /// Loads the bank "<name>.bnk" now, or throws.
  static void LoadBank(std::string_view name);

  void PostEvent(std::string_view id);
  /// At most once a frame for each name.
  void PlayUISound(std::string_view id);
  void PlaySoundOnObject(std::string_view id, const Weak<SceneObject>& go);
  /// `EventMusicEnd` fires with the name when it ends.
  void PlayEventWithCallback(std::string id);
  void PlayBackground(std::string_view id);
  /// Over the music that is playing.
  void PlayBackgroundAdditive(std::string_view id) { PostEvent(id); }
  /// The same a frame later, whatever `use_sound_engine` says.
  Routine _PlayBackground(std::string id);
  void StopBackGround();
  void StopAll();

  // From 0 to 100.
  void SetMusicSound(float value);
  void SetEffectSound(float value);
  /// Makes `go` a listener, of `go_emitter` if that is an emitter.
  void AddListener(const Weak<SceneObject>& go, const Weak<SceneObject>& go_emitter);

  void TestEvent(std::string_view id) { PlaySoundOnObject(id, default_source); }
  void TestEventCallback(std::string_view id) { TestEvent(id); }
  /// Empty for a widget that makes no sound.
  static std::string GetClickSoundId(const Weak<UIBehaviour>& bhv);

  /// Off, `PostEvent` and the background music post nothing.
  bool use_sound_engine = true;
  // The player's settings, from 0 to 1.
  float sound_bgm = 0;
  float sound_eft = 0;
  Weak<SceneObject> default_listener;
  /// Where the events play that name no object.
  Weak<SceneObject> default_source;
  MyEvent<std::string> EventMusicEnd;

 private:
  void StartEngine();
  void OnInputEvent(InputType type, Weak<UIBehaviour> widget);
  void OnTabChange() { PlayUISound("tabs"); }

  /// The frame in which each UI sound was last posted; locked, so that two callers at once cannot post a name twice.
  OrderedMap<std::string, int> _sound_frame;
  std::mutex _sound_frame_lock;
  std::string _click_sound;
  bool _has_init = false;
};

}  // namespace dravik
