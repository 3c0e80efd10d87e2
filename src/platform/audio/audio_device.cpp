/*
 * Connects the mixer and the microphones to SDL. The speakers pull blocks from the mixer through a
 * callback on SDL's audio thread, while a microphone's samples wait in SDL's queue until
 * `Position` fetches them. Where no device opens, the host's unscaled clock takes over:
 * `StepMixer` skips the mixer ahead each frame, and the microphone works out how many samples are
 * due.
 */
#include "platform/audio/audio_device.h"

#include <SDL.h>

#include "platform/host/clock.h"
#include "platform/host/host.h"

namespace dravik {
namespace {

constexpr int kSamplesPerBlock = 1024;

Mixer g_mixer;
SDL_AudioDeviceID g_speakers = 0;
/// What the microphones without a device take in, before silence.
std::deque<float> g_feed;

/// 0 when there is none. SDL's dummy driver counts as none, since it runs on the wall clock.
SDL_AudioDeviceID OpenDevice(bool capture, int sample_rate, SDL_AudioCallback callback) {
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  if (std::string_view(SDL_GetCurrentAudioDriver()) == "dummy") return 0;
  const SDL_AudioSpec wanted{
      .freq = sample_rate, .format = AUDIO_F32SYS, .channels = 1, .samples = kSamplesPerBlock, .callback = callback};
  // Allowing no changes makes SDL convert to the wanted format, so the callback can count on mono
  // floats. A null callback selects SDL's queue, which `SDL_DequeueAudio` needs.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, capture, &wanted, nullptr, 0);
  if (device != 0) SDL_PauseAudioDevice(device, 0);
  return device;
}

void FillBlock(void* /*user*/, uint8_t* stream, int length) {
  // SDL gives the length in bytes: 4096 bytes are 1024 samples.
  g_mixer.Mix({reinterpret_cast<float*>(stream), length / sizeof(float)});
}

void StepMixer() {
  // With speakers open, `Mix` already moves the voices on; skipping as well would count the time
  // twice.
  if (g_speakers == 0) g_mixer.Skip(HostClock::UnscaledDeltaTime());
  g_mixer.DropEnded();
}

void CloseSpeakers() {
  if (g_speakers != 0) SDL_CloseAudioDevice(std::exchange(g_speakers, 0));
}

}  // namespace

Mixer& AudioDevice::GetMixer() {
  static bool opened = false;
  // The flag is set before opening, so a failed attempt is not repeated and the hooks are added
  // once.
  if (!std::exchange(opened, true)) {
    g_speakers = OpenDevice(/*capture=*/false, Mixer::kSampleRate, FillBlock);
    Host::AddHook(Host::Stage::kSound, StepMixer);
    Host::AddCloseHook(CloseSpeakers);
  }
  return g_mixer;
}

Microphone::Microphone(int seconds, int sample_rate)
    : _ring(std::max(seconds * sample_rate, 1)), _sample_rate(sample_rate), _start_time(HostClock::UnscaledTime()) {
  _device = OpenDevice(/*capture=*/true, sample_rate, nullptr);
}

Microphone::~Microphone() {
  if (_device != 0) SDL_CloseAudioDevice(_device);
}

int Microphone::Position() {
  if (_device == 0) TakeInWithoutDevice();
  // Each pass fills at most up to the ring's end, then wraps. With a ring of 100, position 90 and
  // 25 samples queued, it takes 10, then 15, and ends at 15.
  while (_device != 0) {
    const std::span<float> room = _ring.span().subspan(_position);
    const auto count = static_cast<int>(SDL_DequeueAudio(_device, room.data(), room.size_bytes()) / sizeof(float));
    if (count == 0) break;
    _position = (_position + count) % _ring.size();
  }
  return _position;
}

void Microphone::TakeInWithoutDevice() {
  // Counted from the start rather than from the last call, so that rounding does not add up over
  // many calls.
  const auto due = static_cast<int64_t>(static_cast<double>(HostClock::UnscaledTime() - _start_time) * _sample_rate);
  if (due <= _taken) return;
  const int64_t count = due - _taken;
  _taken = due;
  // Only the last ring's worth of a long pause can still be read.
  const int64_t skipped = std::max<int64_t>(count - _ring.size(), 0);
  // Moves on as if the skipped samples had been written. With a ring of 10 and 25 due, it moves by
  // 15 and writes the last 10.
  _position = static_cast<int>((_position + skipped) % _ring.size());
  const std::span<float> ring = _ring.span();
  for (int64_t i = skipped; i < count; ++i) {
    ring[_position] = g_feed.empty() ? 0.0F : g_feed.front();
    if (!g_feed.empty()) g_feed.pop_front();
    _position = (_position + 1) % _ring.size();
  }
}

// The feed is shared by all microphones without a device.
void Microphone::Feed(std::span<const float> samples) { g_feed.insert(g_feed.end(), samples.begin(), samples.end()); }

void Microphone::ClearFeed() { g_feed.clear(); }

}  // namespace dravik
