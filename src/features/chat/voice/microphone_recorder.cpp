/*
 * Follows the microphone's write position around a ring, with `head` marking what has been passed
 * on. Each update hands over the full blocks that have gathered since the last one, and the
 * remainder waits.
 */
#include "features/chat/voice/microphone_recorder.h"

#include "platform/audio/audio_device.h"
#include "platform/host/clock.h"

namespace dravik {

MicrophoneRecorder::MicrophoneRecorder() = default;
MicrophoneRecorder::~MicrophoneRecorder() = default;

void MicrophoneRecorder::StartRecord() {
  _clip.reset();
  IsStartRecord = true;
  _timebegin = HostClock::Time();
  _clip = std::make_unique<Microphone>(lengthSeconds, kRingLength / lengthSeconds);
  head = 0;
}

int32_t MicrophoneRecorder::StopRecord() {
  if (!IsStartRecord) return 0;
  IsStartRecord = false;
  _clip.reset();
  return GetRecordTime();
}

int32_t MicrophoneRecorder::GetVolume() const {
  if (!IsStartRecord) return 0;
  float peak = 0;
  for (const float sample : _processBuffer) peak = std::max(peak, std::abs(sample));
  return static_cast<int32_t>(peak * kVolumeScale);
}

int32_t MicrophoneRecorder::GetRecordTime() const { return static_cast<int32_t>(HostClock::Time() - _timebegin); }

int32_t MicrophoneRecorder::GetDataLength(int32_t bufferLength, int32_t head, int32_t tail) {
  // Equal positions give the whole ring, not 0, which is why `OnUpdate` returns early on them.
  return head < tail ? tail - head : tail + bufferLength - head;
}

void MicrophoneRecorder::OnUpdate() {
  if (!IsStartRecord || !_clip) return;
  const int32_t position = _clip->Position();
  if (position < 0 || position == head) return;
  const std::span<const float> ring = _clip->Ring().span();
  // Exactly 512 waiting samples stay for a later update, so `head` never catches up with the
  // position.
  while (GetDataLength(kRingLength, head, position) > bufferLen) {
    // A head of exactly the ring's length reads from its start.
    const int32_t start = head % kRingLength;
    // With `head` at 47616 and the position at 400, 784 samples wait: the block takes 384 from the
    // ring's end and 128 from its start, and `head` becomes 128.
    const int32_t before_end = std::min(bufferLen, kRingLength - start);
    std::copy_n(ring.begin() + start, before_end, _processBuffer.begin());
    std::copy_n(ring.begin(), bufferLen - before_end, _processBuffer.begin() + before_end);
    OnAudioReady.Invoke(_processBuffer);
    head += bufferLen;
    if (head > kRingLength) head -= kRingLength;
  }
}

}  // namespace dravik
