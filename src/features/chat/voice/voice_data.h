#pragma once

#include "base/base.h"

namespace dravik {

class OpusFrameDecoder;

/// The bytes of a voice message, as the voice server keeps them and the voice files hold them, little-endian: a
/// 32-bit packet count N, then N times a 32-bit length L and L bytes of one Opus packet of one 20 ms frame.
namespace VoiceData {

inline constexpr int kSampleRate = 48000;
inline constexpr int kFrameSize = 960;
inline constexpr int kMaxPacketLength = 3840;
/// The longest frame that an Opus packet holds at 48000 Hz, 120 ms.
inline constexpr int kMaxFrameSize = 5760;

/// 4 + the sum of (4 + L) bytes.
Bytes Write(std::span<const ByteView> packets);
/// The packets, in order, as views into `data`; what follows the last one is ignored. Reading stops at the first
/// packet whose length is not 1 to 3840 or that runs past the end, and a negative count holds none.
Array<ByteView> Read(ByteView data);

/// Appends the samples of the packets from `next` on, at most `max_packets` of them, and none beyond `max_samples`
/// in all. A packet that the decoder refuses is skipped. Returns the index of the packet to decode next, which is the
/// packets' count once all are done or the samples are full.
size_t Decode(std::span<const ByteView> packets, size_t next, size_t max_packets, OpusFrameDecoder& decoder,
              std::vector<float>& samples, size_t max_samples);

}  // namespace VoiceData
}  // namespace dravik
