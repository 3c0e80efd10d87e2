/*
 * Mixes voices at any sample rate into one mono stream, with the lock guarding the voices and bus
 * volumes between threads. `Play` appends a voice, and `Mix` or `Skip` moves it on until it is
 * marked as ended. The marked voice stays in the list until `DropEnded`, so that mixing itself
 * never releases a clip.
 */
#include "platform/audio/mixer.h"

namespace dravik {

bool Mixer::Voice::Advance(double seconds) {
  // Steps in the clip's own samples: a clip at 22050 Hz moves by 0.5 for each output sample at
  // 44100 Hz.
  position += seconds * clip->sample_rate;
  if (position < clip->SampleCount()) return true;
  // The remainder keeps the fraction and copes with a skip over several rounds: 250 in a clip of
  // 100 becomes 50.
  if (loop) position = std::fmod(position, clip->SampleCount());
  ended = !loop;
  return loop;
}

int Mixer::Play(Ref<SoundClip> clip, bool loop) {
  const std::lock_guard lock(_mutex);
  if (_voices.size() == kMaxVoices) {
    // Voices are in order of age. When all of them loop, the index is -1 and `max` picks the
    // oldest.
    _voices.RemoveAt(std::max(_voices.FindIndex([](const Voice& voice) { return !voice.loop; }), 0));
  }
  ++_last_id;
  // An empty clip gets an id but no voice, so it counts as ended at once and `Mix` never reads
  // from a clip without samples.
  if (clip->SampleCount() > 0) _voices.push_back({_last_id, std::move(clip), loop});
  return _last_id;
}

void Mixer::Stop(int voice) {
  const std::lock_guard lock(_mutex);
  _voices.RemoveIf([&](const Voice& other) { return other.id == voice; });
}

void Mixer::StopBus(SoundBus bus) {
  const std::lock_guard lock(_mutex);
  _voices.RemoveIf([&](const Voice& voice) { return voice.clip->bus == bus; });
}

bool Mixer::IsPlaying(int voice) const {
  const std::lock_guard lock(_mutex);
  return _voices.Any([&](const Voice& other) { return other.id == voice && !other.ended; });
}

void Mixer::SetGain(int voice, float gain) {
  const std::lock_guard lock(_mutex);
  for (Voice& other : _voices) {
    if (other.id == voice) other.gain = gain;
  }
}

void Mixer::SetBusVolume(SoundBus bus, float volume) {
  const std::lock_guard lock(_mutex);
  _bus_volumes[bus] = Clamp01(volume);
}

void Mixer::Mix(std::span<float> out) {
  std::ranges::fill(out, 0);
  const std::lock_guard lock(_mutex);
  for (Voice& voice : _voices) {
    if (voice.ended) continue;
    const SoundClip& clip = *voice.clip;
    const auto bus = _bus_volumes.find(clip.bus);
    // A bus whose volume was never set plays at full volume.
    const float gain = voice.gain * clip.volume * (bus == _bus_volumes.end() ? 1 : bus->second);
    for (float& sample : out) {
      const auto index = static_cast<int>(voice.position);
      // The last sample blends with itself, as there is none after it.
      const int next = std::min(index + 1, clip.SampleCount() - 1);
      sample += gain * Lerp(clip.SampleAt(index), clip.SampleAt(next), static_cast<float>(voice.position - index));
      if (!voice.Advance(1.0 / kSampleRate)) break;
    }
  }
  // Limits the sum, not the single voices: 0.8 and 0.7 together give 1.
  for (float& sample : out) sample = Clamp(sample, -1, 1);
}

void Mixer::Skip(double seconds) {
  const std::lock_guard lock(_mutex);
  for (Voice& voice : _voices) voice.Advance(seconds);
}

void Mixer::DropEnded() {
  const std::lock_guard lock(_mutex);
  _voices.RemoveIf([](const Voice& voice) { return voice.ended; });
}

}  // namespace dravik
