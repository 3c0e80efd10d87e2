#pragma once

#include "platform/bundle/asset.h"

namespace dravik {

NAMED_ENUM(SoundBus, Effects, Music, Direct);

/// A mono sound. In a bank its name is the event that plays it.
class SoundClip : public Asset {
 public:
  RECORD(SoundClip, Asset);
  MEMBER(int32_t, sample_rate, 22050);
  MEMBER(Bytes, pcm);  ///< Signed 16-bit samples, little-endian.
  MEMBER(SoundBus, bus);
  MEMBER(bool, loop);
  MEMBER(float, volume, 1);
  /// The events that posting this one stops on the object it is posted on, as a dimmer ends the loops it follows. A
  /// clip without samples only stops.
  MEMBER(Array<std::string>, stops);

  /// Samples run from -1 to 1. The clip plays past both volume settings.
  static Ref<SoundClip> FromSamples(std::span<const float> samples, int sample_rate);

  int SampleCount() const { return static_cast<int>(pcm.size() / sizeof(int16_t)); }
  float Length() const { return static_cast<float>(SampleCount()) / static_cast<float>(sample_rate); }
  /// The index must be below `SampleCount`.
  float SampleAt(int index) const;

 private:
  void OnLoaded() override;
};

}  // namespace dravik
