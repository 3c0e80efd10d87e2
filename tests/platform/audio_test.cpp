/*
 * Tests the mixer on raw samples, then the sound engine's named events without an audio device.
 * Events come from a loaded bank and are posted on a scene object, with an optional callback for
 * their end. The end may come from the sound running out, from a stop event or from the object's
 * destruction.
 */
#include "platform/audio/mixer.h"
#include "platform/audio/sound_engine.h"
#include "platform/scene/scene_object.h"
#include "tests/support/frames.h"

namespace dravik {
namespace {

using testing::ElementsAre;

Ref<SoundClip> Clip(std::string name, SoundBus bus, bool loop) {
  constexpr int kTenthOfASecond = 100;
  // A hundred samples at a rate of 1000 last 0.1 seconds, and their constant value of 0.5 makes
  // the mixed sums easy to predict.
  const auto clip = SoundClip::FromSamples(std::vector(kTenthOfASecond, 0.5F), 1000);
  clip->name = std::move(name);
  clip->bus = bus;
  clip->loop = loop;
  return clip;
}

TEST(Mixer, SumsVoicesAtTheirVolumesUntilTheyEnd) {
  Mixer mixer;
  mixer.SetBusVolume(SoundBus::Music, 0.5F);
  mixer.Play(Clip("tune", SoundBus::Music, true), true);
  const int hit = mixer.Play(Clip("hit", SoundBus::Effects, false), false);
  std::vector<float> out(Mixer::kSampleRate / 4);
  mixer.Mix(out);
  // At the front the tune adds 0.5 * 0.5 and the hit 0.5, together 0.75. By the end the hit is
  // over and the looping tune alone leaves 0.25.
  EXPECT_NEAR(out.front(), 0.75F, 0.001F);
  EXPECT_NEAR(out.back(), 0.25F, 0.001F);
  EXPECT_FALSE(mixer.IsPlaying(hit));
}

using Sound = FrameTest;

TEST_F(Sound, EventsEndAndStopWithoutADevice) {
  SoundEngine::Initialize();
  SoundEngine::LoadBank({Clip("tune", SoundBus::Music, true), Clip("wind", SoundBus::Effects, true),
                         Clip("hit", SoundBus::Effects, false)});
  const auto emitter = SceneObject::Create();
  int ends = 0;
  EXPECT_FALSE(SoundEngine::PostEvent("unknown", emitter));
  // "Wind" finds the clip named "wind", as names ignore case. All three callbacks share one
  // counter, which outlives them.
  for (const char* name : {"tune", "Wind", "hit"}) SoundEngine::PostEvent(name, emitter, Unowned([&] { ++ends; }));
  RunFor(0.2);
  EXPECT_EQ(ends, 1);
  SoundEngine::PostEvent(SoundEngine::kStopMusic, emitter);
  EXPECT_THAT(SoundEngine::PlayingEvents(), ElementsAre("wind"));
  emitter->DestroyNow();
  Step();
  // The hit ran out, the tune was stopped with the music, and the wind ended with its object. Each
  // reported its end exactly once.
  EXPECT_EQ(ends, 3);
}

TEST_F(Sound, AnEventStopsTheEventsItNamesOnTheObjectItIsPostedOn) {
  SoundEngine::Initialize();
  const auto dim = SoundClip::FromSamples({}, 1000);
  dim->name = "dim";
  dim->stops = {"Wind", "rain"};
  SoundEngine::LoadBank({Clip("wind", SoundBus::Effects, true), Clip("rain", SoundBus::Effects, true),
                         Clip("tune", SoundBus::Music, true), dim});
  const auto here = SceneObject::Create();
  const auto there = SceneObject::Create();
  for (const char* name : {"wind", "rain", "tune"}) SoundEngine::PostEvent(name, here);
  SoundEngine::PostEvent("wind", there);
  int ends = 0;
  EXPECT_TRUE(SoundEngine::PostEvent("DIM", here, Unowned([&] { ++ends; })));
  EXPECT_THAT(SoundEngine::PlayingEvents(), ElementsAre("tune", "wind")) << "what it names, where it is posted";
  Step();
  EXPECT_EQ(ends, 1) << "an event without samples ends at once";
  // The same event posted on the other object now stops the wind there. The tune goes on, since
  // dim does not name it.
  SoundEngine::PostEvent("dim", there);
  EXPECT_THAT(SoundEngine::PlayingEvents(), ElementsAre("tune"));
}

}  // namespace
}  // namespace dravik
