/*
 * Plays clips by event name and keeps each posted event until its voice is over. `PostEvent` finds
 * the clip, stops the events it replaces and starts a voice. Stopping touches only the mixer;
 * `StepEvents`, run at the host's sound stage, then notices that the voice is gone, drops the
 * entry and runs its callback.
 */
#include "platform/audio/sound_engine.h"

#include "platform/audio/audio_device.h"
#include "platform/audio/sound_components.h"
#include "platform/host/host.h"
#include "platform/scene/scene_object.h"

namespace dravik::SoundEngine {
namespace {

constexpr float kFullVolume = 100;

struct PostedEvent {
  Ref<SoundClip> clip;
  int voice;
  Weak<SceneObject> object;
  Action<> on_end;
};

bool g_initialized = false;
OrderedMap<std::string, Ref<SoundClip>> g_events;
Array<PostedEvent> g_posted;

void FollowObject(const PostedEvent& event) {
  Mixer& mixer = AudioDevice::GetMixer();
  if (!event.object) {
    // An event that does not loop plays out after its object is gone. A looping one posted on a
    // null object is stopped at once.
    if (event.clip->loop) mixer.Stop(event.voice);
  } else if (const auto emitter = event.object->GetComponent<SoundEmitter>()) {
    mixer.SetGain(event.voice, emitter->Gain());
  }
}

void StepEvents() {
  // The callbacks wait until the list is settled, since one that posts an event would change
  // `g_posted` during the removal.
  Array<Action<>> notices;
  g_posted.RemoveIf([&](const PostedEvent& event) {
    FollowObject(event);
    // Also true for a voice that was stopped or gave way to a newer one, so the callback runs then
    // too.
    const bool ended = !AudioDevice::GetMixer().IsPlaying(event.voice);
    if (ended && event.on_end) notices.push_back(event.on_end);
    return ended;
  });
  for (const Action<>& notice : notices) Guarded(notice);
}

}  // namespace

void Initialize() {
  AudioDevice::GetMixer();
  // Static, so that initializing again after `Terminate` does not add the hook twice.
  [[maybe_unused]] static const bool hooked = Host::AddHook(Host::Stage::kSound, StepEvents);
  g_initialized = true;
}

bool IsInitialized() { return g_initialized; }

void Terminate() {
  // Must come before the flag is cleared, or `PostEvent` would refuse it. The posted events stay
  // listed, so their callbacks still run at the next step.
  PostEvent(kStopAll, nullptr);
  g_events.clear();
  g_initialized = false;
}

void LoadBank(const Array<Ref<SoundClip>>& clips) {
  for (const auto& clip : clips) g_events.Set(ToLower(clip->name), clip);
}

bool PostEvent(std::string_view name, const Weak<SceneObject>& object, Action<> on_end) {
  if (!g_initialized) return false;
  Mixer& mixer = AudioDevice::GetMixer();
  const bool stop_all = EqualsIgnoreCase(name, kStopAll);
  // Checked before the banks, so a bank's event of the same name is never reached. `on_end` is not
  // used for these two.
  if (stop_all || EqualsIgnoreCase(name, kStopMusic)) {
    mixer.StopBus(SoundBus::Music);
    if (stop_all) mixer.StopBus(SoundBus::Effects);
    return true;
  }

  const Ref<SoundClip> clip = g_events.Get(ToLower(name));
  if (!clip) return false;
  // Runs before the new voice starts, so an event that names itself replaces its earlier instance.
  for (const PostedEvent& posted : g_posted) {
    const bool named =
        clip->stops.Any([&](const std::string& stopped) { return EqualsIgnoreCase(stopped, posted.clip->name); });
    if (named && posted.object == object) mixer.Stop(posted.voice);
  }
  g_posted.push_back({clip, mixer.Play(clip, clip->loop), object, std::move(on_end)});
  // Sets the gain now, rather than leaving a distant event at full volume until the next step.
  FollowObject(g_posted.back());
  return true;
}

void SetParameter(std::string_view name, float value) {
  Mixer& mixer = AudioDevice::GetMixer();
  // A value of 50 becomes 0.5, and the mixer limits the result to 0 to 1. Unknown names change
  // nothing.
  if (EqualsIgnoreCase(name, kMusicVolume)) mixer.SetBusVolume(SoundBus::Music, value / kFullVolume);
  if (EqualsIgnoreCase(name, kEffectsVolume)) mixer.SetBusVolume(SoundBus::Effects, value / kFullVolume);
}

Array<std::string> PlayingEvents() {
  Array<std::string> names;
  for (const PostedEvent& event : g_posted) {
    // A voice may have ended since the last step while its event is still listed.
    if (AudioDevice::GetMixer().IsPlaying(event.voice)) names.push_back(event.clip->name);
  }
  return names;
}

}  // namespace dravik::SoundEngine
