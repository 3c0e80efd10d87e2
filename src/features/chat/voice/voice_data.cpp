/*
 * Converts between Opus packets and the bytes of a voice message, and turns packets into samples.
 * `Read` undoes `Write`, but also copes with damaged data by keeping the packets before the
 * damage. `Decode` works in steps: the caller passes the returned index back in until it equals
 * the packet count.
 */
#include "features/chat/voice/voice_data.h"

#include "platform/audio/opus_codec.h"

namespace dravik::VoiceData {
namespace {

void PutInt32(Bytes& out, int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  // The low byte goes first: 960 becomes C0 03 00 00.
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(bits >> shift));
}

/// Advances `at`; none when fewer than four bytes remain.
Optional<int32_t> TakeInt32(ByteView data, size_t& at) {
  // `at` never passes the end, because `Read` checks each length before advancing, so this
  // subtraction cannot wrap.
  if (data.size() - at < sizeof(int32_t)) return {};
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(data[at + i]) << (8 * i);
  at += sizeof(int32_t);
  return static_cast<int32_t>(bits);
}

}  // namespace

Bytes Write(std::span<const ByteView> packets) {
  // Packets of 100 and 120 bytes need 4 + 104 + 124 = 232 bytes.
  size_t size = sizeof(int32_t);
  for (const ByteView packet : packets) size += sizeof(int32_t) + packet.size();
  Bytes out;
  out.reserve(size);
  PutInt32(out, static_cast<int32_t>(packets.size()));
  for (const ByteView packet : packets) {
    PutInt32(out, static_cast<int32_t>(packet.size()));
    out.insert(out.end(), packet.begin(), packet.end());
  }
  return out;
}

Array<ByteView> Read(ByteView data) {
  Array<ByteView> packets;
  size_t at = 0;
  const Optional<int32_t> count = TakeInt32(data, at);
  // The count only bounds the loop and reserves nothing, so a huge one costs no memory.
  for (int32_t i = 0; count && i < *count; ++i) {
    const Optional<int32_t> length = TakeInt32(data, at);
    if (!length || *length < 1 || *length > kMaxPacketLength || std::cmp_greater(*length, data.size() - at)) break;
    packets.push_back(data.subspan(at, *length));
    at += *length;
  }
  return packets;
}

size_t Decode(std::span<const ByteView> packets, size_t next, size_t max_packets, OpusFrameDecoder& decoder,
              std::vector<float>& samples, size_t max_samples) {
  std::array<float, kMaxFrameSize> frame{};
  const size_t end = std::min(packets.size(), next + max_packets);
  for (; next < end; ++next) {
    if (samples.size() >= max_samples) return packets.size();
    const int decoded = decoder.Decode(packets[next], frame);
    if (decoded <= 0) continue;
    // The last frame may be cut: with 527500 samples held and a limit of 528000, only 500 of 960
    // are kept.
    const size_t kept = std::min<size_t>(decoded, max_samples - samples.size());
    samples.insert(samples.end(), frame.begin(), frame.begin() + static_cast<ptrdiff_t>(kept));
  }
  return samples.size() >= max_samples ? packets.size() : next;
}

}  // namespace dravik::VoiceData
