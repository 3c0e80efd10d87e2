#pragma once

#include "platform/audio/mixer.h"

namespace dravik {

/// The speakers. Without a device the mixer's time passes with the frames and all is silent.
namespace AudioDevice {

/// Opens the device at the first call.
Mixer& GetMixer();

}  // namespace AudioDevice

/// Captures mono sound from the default microphone into a ring, for as long as it lives. Without a microphone the
/// ring fills at the pace of the host's unscaled clock, with the samples that `Feed` gave and then with silence, so
/// that a recording still lasts as long as it was held.
class Microphone {
 public:
  Microphone(int seconds, int sample_rate);
  Microphone(const Microphone&) = delete;
  Microphone& operator=(const Microphone&) = delete;
  ~Microphone();

  /// False when the machine has no microphone.
  bool HasDevice() const { return _device != 0; }
  /// Takes in what was captured since the last call, and returns where the next sample will go.
  int Position();
  const Array<float>& Ring() const { return _ring; }

  /// Samples that the captures without a device take in, in order, before silence. Main thread only.
  static void Feed(std::span<const float> samples);
  static void ClearFeed();

 private:
  void TakeInWithoutDevice();

  uint32_t _device = 0;
  Array<float> _ring;
  int _position = 0;
  int _sample_rate;
  float _start_time;
  int64_t _taken = 0;  ///< Samples taken in since the start, without a device.
};

}  // namespace dravik
