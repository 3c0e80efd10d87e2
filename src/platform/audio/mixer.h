#pragma once

#include "platform/audio/sound_clip.h"

namespace dravik {

/// Sums the playing clips into one mono stream. The device's thread mixes while the main thread gives orders.
class Mixer {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kMaxVoices = 32;

  /// Returns the voice's id, never 0. With all voices busy, the oldest one that does not loop gives way.
  int Play(Ref<SoundClip> clip, bool loop);
  void Stop(int voice);
  void StopBus(SoundBus bus);
  bool IsPlaying(int voice) const;
  void SetGain(int voice, float gain);
  void SetBusVolume(SoundBus bus, float volume);

  void Mix(std::span<float> out);
  /// Lets time pass as `Mix` would, when nobody listens.
  void Skip(double seconds);
  /// Forgets the voices that have ended. Only the main thread lets go of clips.
  void DropEnded();

 private:
  struct Voice {
    /// False at the end.
    bool Advance(double seconds);

    int id;
    Ref<SoundClip> clip;
    bool loop;
    float gain = 1;
    double position = 0;  ///< In samples of the clip.
    bool ended = false;
  };

  mutable std::mutex _mutex;
  Array<Voice> _voices;
  std::map<SoundBus, float> _bus_volumes;
  int _last_id = 0;
};

}  // namespace dravik
