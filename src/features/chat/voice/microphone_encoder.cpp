/*
 * Encodes a recording while it is being made, so that stopping only has to join the finished
 * packets. The recorder hands over blocks of 512 samples, `_pcmQueue` regroups them into frames of
 * 960, and each frame becomes one packet in `_bufferlist`. `OnEnable` must come before
 * `StartRecord`, as it finds the recorder and subscribes to it.
 */
#include "features/chat/voice/microphone_encoder.h"

#include "core/module/base_mm.h"
#include "features/chat/voice/microphone_recorder.h"
#include "features/chat/voice/voice_data.h"
#include "platform/audio/opus_codec.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"

namespace dravik {

MicrophoneEncoder::MicrophoneEncoder() = default;
MicrophoneEncoder::~MicrophoneEncoder() = default;

void MicrophoneEncoder::OnEnable() {
  recorder = sceneObject()->GetOrAddComponent<MicrophoneRecorder>();
  recorder->OnAudioReady.AddLisenter(this, &MicrophoneEncoder::OnAudioReady);
  _encoder = std::make_unique<OpusFrameEncoder>(VoiceData::kSampleRate, 1, OpusFrameEncoder::kApplicationAudio);
  _encoder->SetBitrate(bitrate);
  _encoder->SetComplexity(kComplexity);
  _encoder->SetSignal(OpusFrameEncoder::kSignalMusic);
}

void MicrophoneEncoder::OnDisable() {
  if (recorder) recorder->OnAudioReady.RemoveLisenter(this, &MicrophoneEncoder::OnAudioReady);
  _encoder.reset();
}

void MicrophoneEncoder::StartRecord() {
  _bufferlist.clear();
  recorder->StartRecord();
}

void MicrophoneEncoder::OnAudioReady(std::span<const float> samples) {
  _pcmQueue.insert(_pcmQueue.end(), samples.begin(), samples.end());
  // A frame is cut only when more than 960 samples wait: two blocks give 1024, so one frame leaves
  // and 64 stay.
  while (std::cmp_greater(_pcmQueue.size(), frameSize)) {
    std::copy_n(_pcmQueue.begin(), frameSize, _frameBuffer.begin());
    _pcmQueue.erase(_pcmQueue.begin(), _pcmQueue.begin() + frameSize);
    // The frame is already off the queue here, so the loop still ends without an encoder.
    if (!_encoder) continue;
    VoiceDataBuffer packet{.buffer = Bytes(outputBufferSize)};
    packet.len = _encoder->Encode(_frameBuffer, frameSize, packet.buffer);
    if (packet.len >= 1) _bufferlist.push_back(std::move(packet));
  }
}

Optional<Bytes> MicrophoneEncoder::StopRecord() {
  if (!recorder || !recorder->IsStartRecord) return {};
  Second = recorder->StopRecord();
  if (Second <= 0) {
    BaseMM::notice->ShowTip(Lang::GetString("chat_tip9"));
    return {};
  }
  // The tail, at most one frame, is dropped rather than padded into a last packet.
  _pcmQueue.clear();
  Array<ByteView> packets;
  for (const VoiceDataBuffer& packet : _bufferlist) packets.push_back(ByteView(packet.buffer).first(packet.len));
  Bytes data = VoiceData::Write(packets.span());
  // The views point into these buffers, so they are cleared only after `Write` has copied them.
  _bufferlist.clear();
  return data;
}

}  // namespace dravik
