/*
 * Starts the sound engine with its banks, a default listener and a default source, then turns
 * string ids into engine events posted on that source. InitSound runs in two guarded steps with a
 * frame between them, and the initialised flag is set only when the second succeeds. Button clicks
 * arrive through the UI's input event, which Init subscribes to, and stay silent until that flag
 * is set. Volumes are stored as fractions and sent to the engine multiplied by 100.
 */
#include "resource/managers/sound_manager.h"

#include "core/log/my_log.h"
#include "platform/audio/sound_components.h"
#include "platform/audio/sound_engine.h"
#include "platform/bundle/bundle.h"
#include "platform/host/clock.h"
#include "platform/scene/scene.h"
#include "resource/files/file_manager.h"
#include "startup/loader/base_loader_control.h"
#include "ui/framework/logic/ui_logic.h"
#include "ui/widgets/compound/view_stack.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

constexpr std::array kBanks = {"Music", "UI", "Skills", "Amb"};
constexpr float kDefaultVolume = 0.5F;
constexpr float kFullVolume = 100;

/// False, after telling the start-up, when the step throws.
bool TryStep(std::string_view failure, const std::function<void()>& step) {
  return Guarded(step, [&](const std::exception& error) {
    BaseLoaderControl::LoadingException.Invoke(Format(failure, error.what()));
  });
}

void StopEarlierEngine() {
  if (!SoundEngine::IsInitialized()) return;
  MyLog::AddStatLog("the sound engine is already initialised");
  SoundEngine::Terminate();
}

}  // namespace

void SoundManager::Init() {
  UILogic::InputEvent.Add(this, &SoundManager::OnInputEvent);
  ViewStack::OnTabChange.Add(this, &SoundManager::OnTabChange);
}

Routine SoundManager::InitSound() {
  // A failed step leaves the flag false, so a later call tries again, and StopEarlierEngine first
  // terminates an engine that a half-finished start left initialised.
  if (_has_init || !TryStep("Init Sound Error,1{0}", StopEarlierEngine)) co_return;
  co_yield 0;
  _has_init = TryStep("Init Sound Error,2{0}", [this] { StartEngine(); });
  if (_has_init) co_yield 0;
}

void SoundManager::StartEngine() {
  SoundEngine::Initialize();
  MyLog::AddStatLog("bankpath {0}", kBankFolder);
  for (const char* bank : kBanks) LoadBank(bank);

  // Looked up by name first, so objects that already exist are reused. Only a newly created source
  // is given an emitter here.
  default_listener = Scene::FindObject("default_listener");
  if (!default_listener) default_listener = SceneObject::Create("default_listener", sceneObject());
  default_source = Scene::FindObject("default_source");
  if (!default_source) {
    default_source = SceneObject::Create("default_source", sceneObject());
    default_source->AddComponent<SoundEmitter>();
  }
  AddListener(default_listener, default_source);

  // With nothing saved, 0.5 is used and the engine receives 0.5 * 100 = 50.
  sound_bgm = MyPlayerPrefs::GetFloat("sound_bgm", kDefaultVolume);
  sound_eft = MyPlayerPrefs::GetFloat("sound_eft", kDefaultVolume);
  SetEffectSound(sound_eft * kFullVolume);
  SetMusicSound(sound_bgm * kFullVolume);
}

void SoundManager::LoadBank(std::string_view name) {
  const Optional<Bytes> bytes = FileManager::ReadAllBytes(FileManager::FindFileInfo(Format("{0}.bnk", name)));
  // During InitSound this ends StartEngine at once, so later banks, the listener and the volumes
  // aren't set up, and the message reaches LoadingException.
  if (!bytes) throw IoError(Format("cannot read the sound bank {0}", name));
  const Ref<Bundle> bank = New<Bundle>(*bytes);
  SoundEngine::LoadBank(bank->LoadAll<SoundClip>());
  bank->Unload(false);
}

void SoundManager::PostEvent(std::string_view id) {
  // The switch gates this path, and with it PlayBackground's new music; stop events are sent
  // whatever its value.
  if (use_sound_engine) PlaySoundOnObject(ToLower(id), default_source);
}

void SoundManager::PlayUISound(std::string_view id) {
  const std::scoped_lock lock(_sound_frame_lock);
  const int frame = HostClock::FrameCount();
  // An id sounds at most once a frame, however many widgets ask for it. The default of -1 stands
  // for an id not played yet, and the lock keeps the check and the update together.
  if (_sound_frame.Get(id, -1) == frame) return;
  _sound_frame.Set(id, frame);
  PlaySoundOnObject(id, default_source);
}

void SoundManager::PlaySoundOnObject(std::string_view id, const Weak<SceneObject>& go) {
  SoundEngine::PostEvent(id, go);
}

void SoundManager::PlayEventWithCallback(std::string id) {
  // The id is captured by value, because the callback can run after this call has returned.
  SoundEngine::PostEvent(id, default_source, {this, [this, id] { EventMusicEnd.Invoke(id); }});
}

void SoundManager::PlayBackground(std::string_view id) {
  StopBackGround();
  PostEvent(id);
}

Routine SoundManager::_PlayBackground(std::string id) {
  // Waits a frame before posting and, unlike PlayBackground, doesn't stop the current music.
  co_yield 0;
  PlaySoundOnObject(ToLower(id), default_source);
}

void SoundManager::StopBackGround() { PlaySoundOnObject(SoundEngine::kStopMusic, default_source); }

void SoundManager::StopAll() { PlaySoundOnObject(SoundEngine::kStopAll, default_source); }

void SoundManager::SetMusicSound(float value) { SoundEngine::SetParameter(SoundEngine::kMusicVolume, value); }

void SoundManager::SetEffectSound(float value) { SoundEngine::SetParameter(SoundEngine::kEffectsVolume, value); }

void SoundManager::AddListener(const Weak<SceneObject>& go, const Weak<SceneObject>& go_emitter) {
  if (!go) return;
  const Weak<SoundListener> listener = go->GetOrAddComponent<SoundListener>();
  // The listener component is added even when there is no emitter to connect it to.
  const Weak<SoundEmitter> emitter = go_emitter ? go_emitter->GetComponent<SoundEmitter>() : nullptr;
  if (emitter) emitter->AddListener(listener);
}

std::string SoundManager::GetClickSoundId(const Weak<UIBehaviour>& bhv) {
  // "btn_buy" gives the click sound and "btn_exit" the close sound; a name without the prefix, or
  // no widget, gives an empty id.
  if (!bhv || !bhv->name().starts_with("btn_")) return {};
  return bhv->name() == "btn_close" || bhv->name() == "btn_exit" ? SoundDef::ID_UI_CLOSE : SoundDef::ID_UI_CLICK;
}

void SoundManager::OnInputEvent(InputType type, Weak<UIBehaviour> widget) {
  // A button that closes its panel is gone by the end of its click, so the sound is chosen at the start.
  if (type == InputType::ClickStart) _click_sound = GetClickSoundId(widget);
  if (type != InputType::ClickEnd) return;
  // Emptied as it is read, so one click's choice can't sound at the end of another. A widget that
  // still exists is judged afresh by its present name.
  const std::string chosen = std::exchange(_click_sound, {});
  const std::string id = widget ? GetClickSoundId(widget) : chosen;
  if (_has_init && !id.empty()) PlayUISound(id);
}

}  // namespace dravik
