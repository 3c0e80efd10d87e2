/*
 * Splits any bytes into voice packets and decodes them step by step into one buffer of samples,
 * which must not outgrow its limit.
 */
#include "features/chat/voice/voice_data.h"
#include "platform/audio/opus_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravik;
  static OpusFrameDecoder decoder(VoiceData::kSampleRate, 1);
  const Array<ByteView> packets = VoiceData::Read({data, size});
  std::vector<float> samples;
  // Eleven seconds of sound in one channel.
  constexpr size_t kMostSamples = 11 * VoiceData::kSampleRate;
  for (size_t next = 0; next < packets.span().size();) {
    // The result is where the next call starts, so it has to grow for the loop to end.
    next = VoiceData::Decode(packets.span(), next, 50, decoder, samples, kMostSamples);
  }
  if (samples.size() > kMostSamples) __builtin_trap();
  return 0;
}
