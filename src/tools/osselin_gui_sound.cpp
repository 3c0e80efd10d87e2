/*
 * Starts the sound engine by hand, loads a few banks, and posts events typed into a field or
 * passed to its methods. OnStart runs InitSound, which brings up the engine, then the banks, then
 * the two listener objects that events are posted on, and last the volumes. TestEvent and the
 * music calls use the background listener and PlayUISound the default one, so InitSound has to
 * reach the listeners before those calls have an object to play on.
 */
#include "tools/osselin_gui_sound.h"

#include "platform/audio/sound_components.h"
#include "platform/audio/sound_engine.h"
#include "platform/scene/scene.h"
#include "resource/managers/sound_manager.h"

namespace dravik {

REGISTER_COMPONENT(OsselinGuiSound);

void OsselinGuiSound::OnStart() {
  HostLog::Info("OsselinGuiSound starts");
  StartRoutine(InitSound());
}

Routine OsselinGuiSound::InitSound() {
  // An engine that is already running is shut down first, with a frame in between before it is
  // initialised again.
  if (SoundEngine::IsInitialized()) {
    HostLog::Error("The sound engine was initialised before this manual start");
    SoundEngine::Terminate();
    co_yield 0;
  }
  SoundEngine::Initialize();
  // The folder is logged for information; the banks below are loaded by name alone, whatever
  // `path` says.
  HostLog::Info(Format("bankpath {0}", path.empty()
                                           ? std::string(SoundManager::kBankFolder)
                                           : path + R"(\share_assetbundles\android\Audio\GeneratedSoundBanks)"));
  for (const char* bank : {"Music", "UI", "Skills"}) SoundManager::LoadBank(bank);
  default_listener = FindOrCreateListener("listener");
  back_music_listener = FindOrCreateListener("back_music_listener");
  SetEffectSound(sound_eft);
  SetMusicSound(sound_bgm);
  co_yield 0;
}

Weak<SceneObject> OsselinGuiSound::FindOrCreateListener(std::string_view name) {
  // An object found by name is used as it is, without a SoundListener being added; a new one
  // becomes a child of this object.
  if (const Weak<SceneObject> found = Scene::FindObject(name)) return found;
  return SceneObject::Create(name, sceneObject())->AddComponent<SoundListener>()->sceneObject();
}

void OsselinGuiSound::OnUpdate() {
  // Posts when the text changes, not every frame. To repeat an event, `cmd` has to hold something
  // else in between. An empty start value posts nothing, as _pre_cmd is empty too.
  if (cmd == _pre_cmd) return;
  _pre_cmd = cmd;
  TestEvent(cmd);
}

// Changing the two volume fields has no effect on the engine until this is called.
void OsselinGuiSound::SetValues() {
  HostLog::Info("Set Values");
  SetEffectSound(sound_eft);
  SetMusicSound(sound_bgm);
}

void OsselinGuiSound::SetEffectSound(float value) { SoundEngine::SetParameter(SoundEngine::kEffectsVolume, value); }

void OsselinGuiSound::SetMusicSound(float value) { SoundEngine::SetParameter(SoundEngine::kMusicVolume, value); }

void OsselinGuiSound::TestEvent(std::string_view name) { SoundEngine::PostEvent(name, back_music_listener); }

void OsselinGuiSound::PlayUISound(std::string_view name) { SoundEngine::PostEvent(name, default_listener); }

void OsselinGuiSound::PlaySoundOnObject(std::string_view name, std::string_view object_name) {
  SoundEngine::PostEvent(name, Scene::FindObject(object_name));
}

void OsselinGuiSound::PlayBackground(std::string name) {
  // Stop and start are posted on the same object, so the stop goes out now and the new event one
  // frame later. The name is lower-cased before it is posted.
  StopBackGround();
  StartRoutine(PostNextFrame(ToLower(name)));
}

// The name is taken by value because the routine resumes after the caller's string may be gone.
Routine OsselinGuiSound::PostNextFrame(std::string name) {
  co_yield 0;
  TestEvent(name);
}

void OsselinGuiSound::StopBackGround() { TestEvent(SoundEngine::kStopMusic); }

void OsselinGuiSound::StopAll() { TestEvent(SoundEngine::kStopAll); }

}  // namespace dravik
