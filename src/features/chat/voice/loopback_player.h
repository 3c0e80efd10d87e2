#pragma once

#include "platform/scene/component.h"

namespace dravik {

class OpusFrameDecoder;
class SoundSource;

/// Decodes voice data and plays it on its object's sound source, one voice at a time.
class LoopbackPlayer : public Component {
 public:
  RECORD(LoopbackPlayer, Component);
  LoopbackPlayer();
  ~LoopbackPlayer() override;

  /// Packets decoded in one frame.
  static constexpr size_t kPacketsPerStep = 50;
  /// The longest voice played, in seconds: a recording stops at ten.
  static constexpr int32_t kLongestSeconds = 11;

  /// Stops the voice that is playing, if any. Voice data without a packet that decodes plays nothing.
  void PlayVoice(Bytes voiceData, std::string voiceid);

  /// Empty when none plays.
  std::string play_voiceid;

 private:
  void OnEnable() override;
  Routine playVoiceAll(Bytes voiceData);
  void Finish();

  Weak<SoundSource> m_audioSource;
  std::unique_ptr<OpusFrameDecoder> m_decoder;
  std::vector<float> m_receiveBuffer;
  int _routine = 0;
};

}  // namespace dravik
