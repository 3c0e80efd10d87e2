#pragma once

#include "platform/scene/component.h"

namespace dravik {

class MicrophoneRecorder;
class OpusFrameEncoder;

/// One encoded packet: the first `len` bytes of `buffer`.
struct VoiceDataBuffer {
  Bytes buffer;
  int32_t len = 0;
};

/// Encodes what its object's recorder captures into Opus packets of 20 ms, and gives them as voice data when the
/// recording stops.
class MicrophoneEncoder : public Component {
 public:
  RECORD(MicrophoneEncoder, Component);
  MicrophoneEncoder();
  ~MicrophoneEncoder() override;

  static constexpr int32_t bitrate = 96000;
  static constexpr int32_t frameSize = 960;
  static constexpr int32_t outputBufferSize = 3840;
  static constexpr int32_t kComplexity = 10;

  void StartRecord();
  void OnAudioReady(std::span<const float> samples);
  /// The voice data of the recording; none when nothing was recording, or under a second ("chat_tip9").
  Optional<Bytes> StopRecord();

  Weak<MicrophoneRecorder> recorder;
  /// The whole seconds of the last stopped recording.
  int32_t Second = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<OpusFrameEncoder> _encoder;
  Array<VoiceDataBuffer> _bufferlist;
  std::deque<float> _pcmQueue;
  std::array<float, frameSize> _frameBuffer{};
};

}  // namespace dravik
