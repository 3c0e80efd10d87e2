/*
 * Wraps libopus's C encoder and decoder in owning classes. Errors are handled by their weight: a
 * failed creation throws, a refused setting is only logged, and a failed frame or packet comes
 * back as a negative code. Both codecs carry state from one call to the next, so each stream needs
 * its own object and its packets in order.
 */
#include "platform/audio/opus_codec.h"

#include <opus/opus.h>

namespace dravik {

// The header repeats these numbers so that its users need not include libopus; a mismatch stops
// the build here.
static_assert(OpusFrameEncoder::kApplicationAudio == OPUS_APPLICATION_AUDIO);
static_assert(OpusFrameEncoder::kSignalMusic == OPUS_SIGNAL_MUSIC);

// Defined here to keep libopus's types out of the header. The destructors must follow it, since
// `unique_ptr` needs the complete type to delete it.
struct OpusFrameEncoder::State {
  ::OpusEncoder* encoder;
};

struct OpusFrameDecoder::State {
  ::OpusDecoder* decoder;
};

namespace {

void CheckCreated(int error, std::string_view what) {
  if (error != OPUS_OK) throw Error(Format("{0}: {1}", what, opus_strerror(error)));
}

void CheckSet(int error, std::string_view what) {
  if (error != OPUS_OK) HostLog::Warning(Format("opus {0}: {1}", what, opus_strerror(error)));
}

}  // namespace

OpusFrameEncoder::OpusFrameEncoder(int sample_rate, int channels, int application) {
  int error = OPUS_OK;
  ::OpusEncoder* encoder = opus_encoder_create(sample_rate, channels, application, &error);
  // Must come before the state is made: on an error there is no encoder to own, and the throw
  // keeps the destructor from running.
  CheckCreated(error, "opus_encoder_create");
  _state = std::make_unique<State>(encoder);
}

OpusFrameEncoder::~OpusFrameEncoder() { opus_encoder_destroy(_state->encoder); }

void OpusFrameEncoder::SetBitrate(int bits_per_second) {
  CheckSet(opus_encoder_ctl(_state->encoder, OPUS_SET_BITRATE(bits_per_second)), "bitrate");
}

void OpusFrameEncoder::SetComplexity(int complexity) {
  CheckSet(opus_encoder_ctl(_state->encoder, OPUS_SET_COMPLEXITY(complexity)), "complexity");
}

void OpusFrameEncoder::SetSignal(int signal) {
  CheckSet(opus_encoder_ctl(_state->encoder, OPUS_SET_SIGNAL(signal)), "signal");
}

int OpusFrameEncoder::Encode(std::span<const float> frame, int frame_size, std::span<uint8_t> out) {
  if (frame_size <= 0 || std::cmp_less(frame.size(), frame_size)) return OPUS_BAD_ARG;
  const auto limit = static_cast<opus_int32>(std::min<size_t>(out.size(), INT32_MAX));
  return opus_encode_float(_state->encoder, frame.data(), frame_size, out.data(), limit);
}

OpusFrameDecoder::OpusFrameDecoder(int sample_rate, int channels)
    : _channels(channels), _clip_memory(std::max(channels, 1)) {
  int error = OPUS_OK;
  ::OpusDecoder* decoder = opus_decoder_create(sample_rate, channels, &error);
  CheckCreated(error, "opus_decoder_create");
  _state = std::make_unique<State>(decoder);
}

OpusFrameDecoder::~OpusFrameDecoder() { opus_decoder_destroy(_state->decoder); }

int OpusFrameDecoder::Decode(ByteView packet, std::span<float> out) {
  // libopus takes an empty packet for a lost one and would make up sound for it, so it is refused
  // here.
  if (packet.empty() || packet.size() > INT32_MAX) return OPUS_INVALID_PACKET;
  // libopus wants the room per channel: 1920 floats for two channels are 960.
  const int capacity = static_cast<int>(std::min<size_t>(out.size() / _channels, INT32_MAX));
  const int decoded = opus_decode_float(_state->decoder, packet.data(), static_cast<opus_int32>(packet.size()),
                                        out.data(), capacity, /*decode_fec=*/0);
  // Decoded samples can go beyond -1 to 1. The memory carries the clip's curve over from packet to
  // packet, which avoids a step at the border.
  if (decoded > 0) opus_pcm_soft_clip(out.data(), decoded, _channels, _clip_memory.data());
  return decoded;
}

}  // namespace dravik
