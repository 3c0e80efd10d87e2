/*
 * Turns the distance between an emitter and its listeners into a gain, and lets a source hold one
 * voice of the mixer at a time.
 */
#include "platform/audio/sound_components.h"

#include "platform/audio/audio_device.h"
#include "platform/scene/transform.h"

namespace dravik {

REGISTER_COMPONENT(SoundListener);
REGISTER_COMPONENT(SoundEmitter);
REGISTER_COMPONENT(SoundSource);

void SoundEmitter::AddListener(const Weak<SoundListener>& listener) {
  // Drops listeners that are gone, and this one too, so that adding it twice keeps one entry.
  _listeners.RemoveIf([&](const Weak<SoundListener>& other) { return !other || other == listener; });
  _listeners.push_back(listener);
}

float SoundEmitter::Gain() const {
  Optional<float> loudest;
  for (const auto& listener : _listeners) {
    if (!listener) continue;
    const float distance = glm::distance(listener->transform()->Position(), transform()->Position());
    // The nearest listener gives the largest value: with a range of 60, a distance of 15 gives
    // 0.75.
    loudest = std::max(loudest.value_or(0), InverseLerp(range, 0, distance));
  }
  return loudest.value_or(1);
}

void SoundSource::Play() {
  Stop();
  if (clip) _voice = AudioDevice::GetMixer().Play(clip, loop);
}

void SoundSource::Stop() {
  // The check also keeps disabling a source that never played from opening the audio device.
  if (_voice != 0) AudioDevice::GetMixer().Stop(std::exchange(_voice, 0));
}

bool SoundSource::IsPlaying() const { return _voice != 0 && AudioDevice::GetMixer().IsPlaying(_voice); }

}  // namespace dravik
