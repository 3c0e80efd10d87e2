// A voice message's ten seconds: captured from the microphone and encoded within a twentieth of their length of one
// core, and decoded within a fiftieth, fifty packets a frame.

#include <benchmark/benchmark.h>

#include "features/chat/voice/loopback_player.h"
#include "features/chat/voice/microphone_encoder.h"
#include "features/chat/voice/microphone_recorder.h"
#include "features/chat/voice/voice_data.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/opus_codec.h"
#include "platform/scene/scene_object.h"
#include "sandbox/player/frame_driver.h"

namespace dravik {
namespace {

constexpr double kSeconds = 10;

// A slow sine swells and fades a tone of about 223 Hz (1400 / 2π), under a steady one of about 844
// Hz. The amplitudes add up to at most 0.5, so no sample leaves the range of -1 to 1.
std::vector<float> Speech() {
  std::vector<float> samples(static_cast<size_t>(kSeconds * VoiceData::kSampleRate));
  for (size_t i = 0; i < samples.size(); ++i) {
    const auto t = static_cast<float>(i) / VoiceData::kSampleRate;
    samples[i] = 0.4F * std::sin(t * 1400) * std::sin(t * 9) + 0.1F * std::sin(t * 5300);
  }
  return samples;
}

// Counts the CPU time of all the process's threads, so encoding on another thread would be
// included and sleeping is not. 2 s and 500,000,000 ns give 2.5.
double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Ten seconds of fed samples, each frame's capture and encoding in the real frame loop, against the frames alone.
void VoiceEncode(benchmark::State& state) {
  const sandbox::FrameDriver driver;
  const Weak<SceneObject> object = SceneObject::Create("chat_sound_player");
  const Weak<MicrophoneEncoder> encoder = object->AddComponent<MicrophoneEncoder>();
  const std::vector<float> speech = Speech();
  int blocks = 0;
  encoder->recorder->OnAudioReady.AddLisenter(Unowned([&](std::span<const float>) { ++blocks; }));
  double recording = 0;
  double idle = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    double start = CpuSeconds();
    // The same length of frames without a recording, measured in every pass, is the base that is
    // later subtracted.
    sandbox::FrameDriver::RunFor(kSeconds);
    idle += CpuSeconds() - start;

    // The samples are fed before the clock is read again, so handing them over is not charged to
    // the recording.
    Microphone::Feed(speech);
    start = CpuSeconds();
    encoder->StartRecord();
    sandbox::FrameDriver::RunFor(kSeconds);
    // A recording that gives no value counts as 0 bytes. The size is overwritten in each pass, so
    // the counter shows the last one.
    bytes = encoder->StopRecord().value_or(Bytes()).size();
    recording += CpuSeconds() - start;
  }
  const auto runs = static_cast<double>(state.iterations());
  // Both sums run over all passes. With 3 passes, 1.8 s recording and 0.6 s idle give 1.2 / 3 / 10
  // = 0.04, within the target of 0.05.
  state.counters["share_of_length"] = (recording - idle) / runs / kSeconds;
  state.counters["target"] = 1.0 / 20;
  state.counters["bytes"] = static_cast<double>(bytes);
  // Each captured sample is read once: 48000 a second make 93.75 blocks.
  state.counters["blocks_a_second"] = blocks / runs / kSeconds;
}
BENCHMARK(VoiceEncode)->Iterations(3)->Unit(benchmark::kMillisecond);

/// Ten seconds of encoded speech decoded as the player does, fifty packets a frame.
void VoiceDecode(benchmark::State& state) {
  OpusFrameEncoder encoder(VoiceData::kSampleRate, 1, OpusFrameEncoder::kApplicationAudio);
  encoder.SetBitrate(MicrophoneEncoder::bitrate);
  encoder.SetComplexity(MicrophoneEncoder::kComplexity);
  encoder.SetSignal(OpusFrameEncoder::kSignalMusic);
  const std::vector<float> speech = Speech();
  Array<Bytes> packets;
  // Only whole frames are encoded; a shorter rest at the end is left out.
  for (size_t at = 0; at + VoiceData::kFrameSize <= speech.size(); at += VoiceData::kFrameSize) {
    Bytes packet(VoiceData::kMaxPacketLength);
    // The packet starts at the greatest length to give the encoder room, then is cut to the length
    // that Encode returns.
    packet.resize(encoder.Encode(std::span(speech).subspan(at, VoiceData::kFrameSize), VoiceData::kFrameSize, packet));
    packets.push_back(std::move(packet));
  }
  Array<ByteView> views;
  // The views point into `packets`, which must stay unchanged until Write has joined them.
  for (const Bytes& packet : packets) views.push_back(packet);
  const Bytes data = VoiceData::Write(views.span());

  double decoding = 0;
  size_t most_in_a_step = 0;
  for (auto _ : state) {
    // Each pass decodes with a new decoder, as an Opus decoder carries state from packet to
    // packet. It is made before the clock starts.
    OpusFrameDecoder decoder(VoiceData::kSampleRate, 1);
    const double start = CpuSeconds();
    const Array<ByteView> read = VoiceData::Read(data);
    std::vector<float> samples;
    for (size_t next = 0; next < read.span().size();) {
      const size_t from = next;
      // Decode returns the index of the packet to go on from, so the loop ends only if every call
      // advances. From 50 to 100 is a step of 50 packets.
      next = VoiceData::Decode(read.span(), next, LoopbackPlayer::kPacketsPerStep, decoder, samples,
                               static_cast<size_t>(LoopbackPlayer::kLongestSeconds) * VoiceData::kSampleRate);
      most_in_a_step = std::max(most_in_a_step, next - from);
    }
    decoding += CpuSeconds() - start;
    benchmark::DoNotOptimize(samples.data());
  }
  state.counters["share_of_length"] = decoding / static_cast<double>(state.iterations()) / kSeconds;
  // Printed beside the share for comparison; nothing here fails when it is exceeded.
  state.counters["target"] = 1.0 / 50;
  state.counters["packets_in_a_step"] = static_cast<double>(most_in_a_step);
}
BENCHMARK(VoiceDecode)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik
