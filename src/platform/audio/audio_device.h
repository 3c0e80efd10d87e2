#pragma once

#include "platform/audio/mixer.h"

namespace dravik {

/// The speakers. Without a device the mixer's time passes with the frames and all is silent.
namespace AudioDevice {

/// Opens the device at the first call.
Mixer& GetMixer();

}  // namespace AudioDevice

/// Captures mono sound from the default microphone into a ring, for as long as it lives.
class Microphone {
 public:
  Microphone(int seconds, int sample_rate);
  Microphone(const Microphone&) = delete;
  Microphone& operator=(const Microphone&) = delete;
  ~Microphone();

  /// False when the machine has no microphone; the ring then stays silent.
  bool IsRecording() const { return _device != 0; }
  /// Takes in what was captured since the last call, and returns where the next sample will go.
  int Position();
  const Array<float>& Ring() const { return _ring; }

 private:
  uint32_t _device = 0;
  Array<float> _ring;
  int _position = 0;
};

}  // namespace dravik
