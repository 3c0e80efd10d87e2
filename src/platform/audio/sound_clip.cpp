/*
 * Converts between float samples and the 16-bit little-endian bytes that a clip stores, and
 * refuses sample rates outside 1 to 192000.
 */
#include "platform/audio/sound_clip.h"

namespace dravik {
namespace {

constexpr float kFullScale = 32767;
constexpr int kHighestSampleRate = 192'000;

}  // namespace

REGISTER_ASSET(SoundClip);

Ref<SoundClip> SoundClip::FromSamples(std::span<const float> samples, int sample_rate) {
  const auto clip = New<SoundClip>();
  clip->sample_rate = sample_rate;
  clip->bus = SoundBus::Direct;
  for (const float sample : samples) {
    // The unsigned cast keeps the two's complement bits: -1 becomes -32767, or 0x8001, stored as
    // 01 80.
    const auto bits = static_cast<uint16_t>(TruncToInt<int16_t>(sample * kFullScale));
    clip->pcm.insert(clip->pcm.end(), {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8)});
  }
  // Gives clips made in memory the same check of the rate.
  clip->OnLoaded();
  return clip;
}

float SoundClip::SampleAt(int index) const {
  const size_t offset = index * sizeof(int16_t);
  // The cast to 16 bits brings back the sign: 0x8001 is 32769 before it and -32767 after.
  return static_cast<int16_t>(pcm[offset] | pcm[offset + 1] << 8) / kFullScale;
}

void SoundClip::OnLoaded() {
  if (sample_rate <= 0 || sample_rate > kHighestSampleRate) {
    throw FormatError(Format("the sound {0} has the sample rate {1}", name, sample_rate));
  }
}

}  // namespace dravik
