#pragma once

#include "core/event/my_event.h"
#include "platform/scene/component.h"

namespace dravik {

class Microphone;

/// Reads the default microphone in blocks of 512 samples, once a frame, while a recording is under way. Each
/// recording captures into a new one-second ring, read from its start.
class MicrophoneRecorder : public Component {
 public:
  RECORD(MicrophoneRecorder, Component);
  MicrophoneRecorder();
  ~MicrophoneRecorder() override;

  static constexpr int32_t lengthSeconds = 1;
  static constexpr int32_t bufferLen = 512;
  static constexpr int32_t kRingLength = lengthSeconds * 48000;
  /// The volume of a full-scale sample.
  static constexpr int32_t kVolumeScale = 50;

  void StartRecord();
  /// The whole seconds recorded; 0 when nothing was.
  int32_t StopRecord();
  /// The loudest sample of the last block, from 0 to 50.
  int32_t GetVolume() const;
  /// Whole seconds since the recording began.
  int32_t GetRecordTime() const;
  /// The samples from `head` to `tail` in a ring of that length.
  static int32_t GetDataLength(int32_t bufferLength, int32_t head, int32_t tail);

  /// Each block of 512 samples.
  MyEvent<std::span<const float>> OnAudioReady;
  bool IsStartRecord = false;
  /// Where the next block starts, in samples of the ring.
  int32_t head = 0;

 private:
  void OnUpdate() override;

  std::unique_ptr<Microphone> _clip;
  std::array<float, bufferLen> _processBuffer{};
  float _timebegin = 0;  ///< Frame time, in seconds.
};

}  // namespace dravik
