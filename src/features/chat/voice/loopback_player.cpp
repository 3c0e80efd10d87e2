/*
 * Decodes a voice a batch at a time into `m_receiveBuffer`, then plays the samples as one clip and
 * waits out its length. `play_voiceid` is set for that whole span, decoding included. `OnEnable`
 * must have run first, since it makes the decoder.
 */
#include "features/chat/voice/loopback_player.h"

#include "features/chat/voice/voice_data.h"
#include "platform/audio/opus_codec.h"
#include "platform/audio/sound_components.h"

namespace dravik {

LoopbackPlayer::LoopbackPlayer() = default;
LoopbackPlayer::~LoopbackPlayer() = default;

void LoopbackPlayer::OnEnable() {
  m_audioSource = GetComponent<SoundSource>();
  if (m_audioSource) m_audioSource->loop = false;
  m_decoder = std::make_unique<OpusFrameDecoder>(VoiceData::kSampleRate, 1);
}

void LoopbackPlayer::PlayVoice(Bytes voiceData, std::string voiceid) {
  // The old routine must end before the buffer is cleared: it appends to the same buffer and would
  // mix two voices.
  if (_routine != 0) StopRoutine(std::exchange(_routine, 0));
  if (m_audioSource) m_audioSource->Stop();
  m_receiveBuffer.clear();
  play_voiceid = std::move(voiceid);
  _routine = StartRoutine(playVoiceAll(std::move(voiceData)));
}

Routine LoopbackPlayer::playVoiceAll(Bytes voiceData) {
  const Array<ByteView> packets = VoiceData::Read(voiceData);
  constexpr size_t kMostSamples = static_cast<size_t>(kLongestSeconds) * VoiceData::kSampleRate;
  for (size_t next = 0; next < packets.span().size();) {
    next = VoiceData::Decode(packets.span(), next, kPacketsPerStep, *m_decoder, m_receiveBuffer, kMostSamples);
    // Ten seconds of 20 ms packets are 500, decoded in ten batches.
    if (next < packets.span().size()) co_yield 0;
  }
  if (m_receiveBuffer.empty() || !m_audioSource) {
    Finish();
    co_return;
  }
  const Ref<SoundClip> clip = SoundClip::FromSamples(m_receiveBuffer, VoiceData::kSampleRate);
  clip->name = "playRecordClip";
  m_audioSource->clip = clip;
  m_audioSource->loop = false;
  m_audioSource->Play();
  // Rounded up, so that the id is not cleared before the clip's end.
  co_yield static_cast<int32_t>(std::ceil(clip->Length() * 1000));
  Finish();
}

void LoopbackPlayer::Finish() {
  play_voiceid.clear();
  m_receiveBuffer.clear();
  _routine = 0;
}

}  // namespace dravik
