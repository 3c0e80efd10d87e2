/*
 * Tests the container that holds a recording's Opus packets, and the decoding of those packets to
 * samples. Helpers make a tone, encode it frame by frame, wrap the packets with Write, and take
 * them back through Read and Decode. The layout is a little-endian 32-bit packet count, then for
 * each packet a 32-bit length and its bytes.
 */
#include "features/chat/voice/voice_data.h"

#include "platform/audio/opus_codec.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

using testing::ElementsAre;

Bytes Filled(size_t length, uint8_t value) { return Bytes(length, value); }

/// Frames of a 440 Hz tone, encoded as a recording would be.
Array<Bytes> EncodedTone(int frames) {
  OpusFrameEncoder encoder(VoiceData::kSampleRate, 1, OpusFrameEncoder::kApplicationAudio);
  encoder.SetBitrate(96000);
  encoder.SetComplexity(10);
  encoder.SetSignal(OpusFrameEncoder::kSignalMusic);
  Array<Bytes> packets;
  std::array<float, VoiceData::kFrameSize> frame{};
  for (int f = 0; f < frames; ++f) {
    for (int i = 0; i < VoiceData::kFrameSize; ++i) {
      // The sample index runs on across frames, so the tone has no jump at a frame's edge. Half
      // amplitude leaves room for the codec's error below the 1.0 checked later.
      frame[i] = 0.5F * std::sin(2 * 3.14159265F * 440 * static_cast<float>(f * VoiceData::kFrameSize + i) / 48000);
    }
    Bytes packet(VoiceData::kMaxPacketLength);
    const int length = encoder.Encode(frame, VoiceData::kFrameSize, packet);
    EXPECT_GT(length, 0);
    packet.resize(length);
    packets.push_back(packet);
  }
  return packets;
}

// The views own nothing: the packets must outlive them, and the loop has to take each packet by
// reference.
Array<ByteView> Views(const Array<Bytes>& packets) {
  Array<ByteView> views;
  for (const Bytes& packet : packets) views.push_back(packet);
  return views;
}

// One decoder serves all calls because Opus carries state between packets. Decode returns the
// index to go on from, and the loop ends only when that reaches the packet count, also after the
// sample limit cut the output short.
std::vector<float> DecodeAll(ByteView data, size_t max_samples = SIZE_MAX) {
  OpusFrameDecoder decoder(VoiceData::kSampleRate, 1);
  const Array<ByteView> packets = VoiceData::Read(data);
  std::vector<float> samples;
  for (size_t next = 0; next < packets.span().size();) {
    next = VoiceData::Decode(packets.span(), next, 50, decoder, samples, max_samples);
  }
  return samples;
}

TEST(VoiceData, ThreePacketsOf100And120And90BytesTake326BytesAndReadBackWhole) {
  const Array<Bytes> packets{Filled(100, 1), Filled(120, 2), Filled(90, 3)};
  const Bytes data = VoiceData::Write(Views(packets).span());
  // 4 for the count, 3 * 4 for the lengths and 310 for the bodies make 326.
  ASSERT_EQ(data.size(), 326U);
  EXPECT_THAT(ByteView(data).first(8), ElementsAre(3, 0, 0, 0, 100, 0, 0, 0));
  const Array<ByteView> read = VoiceData::Read(data);
  ASSERT_EQ(read.size(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::ranges::equal(read[i], packets[i])) << i;
}

TEST(VoiceData, ThreeEncodedFramesPlaySixtyMilliseconds) {
  const Bytes data = VoiceData::Write(Views(EncodedTone(3)).span());
  const std::vector<float> samples = DecodeAll(data);
  EXPECT_EQ(samples.size(), 3U * VoiceData::kFrameSize);
  // Opus is lossy, so the test checks the sample count and a plausible peak instead of exact
  // samples; the lower bound rules out silence.
  EXPECT_GT(*std::ranges::max_element(samples), 0.1F);
  EXPECT_LE(*std::ranges::max_element(samples), 1.0F);
}

// The bytes come from other players: a reader takes the packets before the first bad one, and never reads past the
// end.
TEST(VoiceData, ReadingStopsAtTheFirstBadPacket) {
  // Writes the count and lengths as given, true or not, with at most `body` bytes behind each
  // length. Lengths {10, 50} with a body of 20 leave the second packet 30 bytes short.
  const auto with = [](int32_t count, std::initializer_list<int32_t> lengths, size_t body) {
    Bytes data;
    for (const int32_t value : {count}) {
      for (int shift = 0; shift < 32; shift += 8) data.push_back(static_cast<uint8_t>(value >> shift));
    }
    for (const int32_t length : lengths) {
      for (int shift = 0; shift < 32; shift += 8) data.push_back(static_cast<uint8_t>(length >> shift));
      data.insert(data.end(), std::min<size_t>(std::max(length, 0), body), 7);
    }
    return data;
  };
  // 3840 bytes is the longest packet accepted. The 3841 case has its whole body present, so only
  // the size rule can stop it.
  for (const auto& [name, data, packets] : {
           std::tuple{"a negative count", with(-1, {10}, 10), 0},
           std::tuple{"an empty packet", with(3, {10, 0, 10}, 10), 1},
           std::tuple{"a packet longer than a frame can be", with(2, {10, 3841}, 4000), 1},
           std::tuple{"the longest packet", with(1, {3840}, 4000), 1},
           std::tuple{"a packet that runs past the end", with(2, {10, 50}, 20), 1},
           std::tuple{"a count beyond the packets", with(1000000, {10, 10}, 10), 2},
           std::tuple{"bytes after the last packet", with(1, {10, 10}, 10), 1},
           std::tuple{"a cut count", Bytes{1, 0}, 0},
       }) {
    EXPECT_EQ(VoiceData::Read(data).size(), packets) << name;
  }
}

TEST(VoiceData, APacketTheDecoderRefusesIsSkippedAndTheSamplesStopAtTheLimit) {
  Array<Bytes> packets = EncodedTone(4);
  packets[1] = Bytes{0xff, 0xff, 0xff};  // A code-3 packet that claims more frames than it holds.
  // Write and Read look at lengths, not at Opus content, so the three bad bytes get as far as the
  // decoder.
  const Bytes data = VoiceData::Write(Views(packets).span());
  // The refused packet adds no samples, not even silence, so three of four frames remain.
  EXPECT_EQ(DecodeAll(data).size(), 3U * VoiceData::kFrameSize);
  EXPECT_EQ(DecodeAll(data, 1500).size(), 1500U);
}

}  // namespace
}  // namespace dravik
