#pragma once

#include "base/base.h"

namespace dravik {

/// Compresses frames of float samples into Opus packets, one packet a frame. libopus's own encoder lies behind it.
class OpusFrameEncoder {
 public:
  // libopus's values of the settings.
  static constexpr int kApplicationAudio = 2049;
  static constexpr int kSignalMusic = 3002;

  /// Throws `Error` when libopus refuses the rate, the channels or the application.
  OpusFrameEncoder(int sample_rate, int channels, int application);
  OpusFrameEncoder(const OpusFrameEncoder&) = delete;
  OpusFrameEncoder& operator=(const OpusFrameEncoder&) = delete;
  ~OpusFrameEncoder();

  void SetBitrate(int bits_per_second);
  /// 0 to 10.
  void SetComplexity(int complexity);
  void SetSignal(int signal);
  /// One frame of interleaved samples, of a length that libopus allows (960 samples a channel at 48000 Hz, say).
  /// Returns the packet's length in `out`, or libopus's negative error code.
  int Encode(std::span<const float> frame, int frame_size, std::span<uint8_t> out);

 private:
  struct State;
  std::unique_ptr<State> _state;
};

/// Turns Opus packets back into float samples, through libopus's soft clip.
class OpusFrameDecoder {
 public:
  /// Throws `Error` when libopus refuses the rate or the channels.
  OpusFrameDecoder(int sample_rate, int channels);
  OpusFrameDecoder(const OpusFrameDecoder&) = delete;
  OpusFrameDecoder& operator=(const OpusFrameDecoder&) = delete;
  ~OpusFrameDecoder();

  /// Decodes one packet into `out`, without forward error correction. Returns the samples decoded per channel, or
  /// libopus's negative error code for a packet it refuses or one too long for `out`.
  int Decode(ByteView packet, std::span<float> out);

 private:
  struct State;
  std::unique_ptr<State> _state;
  int _channels;
  std::vector<float> _clip_memory;  ///< The soft clip's, one value a channel.
};

}  // namespace dravik
