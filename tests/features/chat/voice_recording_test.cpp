/*
 * Drives the voice chat path end to end without a real microphone: a generated tone goes into the
 * microphone feed, the encoder records it and packs it into bytes, and the loopback player plays
 * those bytes through a sound source. The encoder, the player and the source sit on one scene
 * object. The tests advance time with RunFor and Step, so the recorded length and the playing
 * state follow from the time run.
 */
#include "features/chat/voice/loopback_player.h"
#include "features/chat/voice/microphone_encoder.h"
#include "features/chat/voice/microphone_recorder.h"
#include "features/chat/voice/voice_data.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/sound_components.h"
#include "platform/scene/scene_object.h"
#include "tests/support/frames.h"

namespace dravik {
namespace {

class VoiceRecording : public FrameTest {
 public:
  VoiceRecording() {
    const Weak<SceneObject> object = SceneObject::Create("chat_sound_player");
    source = object->AddComponent<SoundSource>();
    encoder = object->AddComponent<MicrophoneEncoder>();
    player = object->AddComponent<LoopbackPlayer>();
  }
  // The feed belongs to Microphone and not to the fixture, so without this the tone would stay for
  // the next test.
  ~VoiceRecording() override { Microphone::ClearFeed(); }

  /// A tone of that peak, for that long.
  static void FeedTone(float peak, double seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * VoiceData::kSampleRate));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = i % 2 == 0 ? peak : -peak;
    Microphone::Feed(samples);
  }

  Weak<SoundSource> source;
  Weak<MicrophoneEncoder> encoder;
  Weak<LoopbackPlayer> player;
};

TEST_F(VoiceRecording, AFedToneIsCapturedEncodedAndPlayedForItsLength) {
  FeedTone(0.1F, 1.5);
  encoder->StartRecord();
  RunFor(0.5);
  EXPECT_EQ(encoder->recorder->GetVolume(), 5);
  RunFor(1.0);
  EXPECT_EQ(encoder->recorder->GetRecordTime(), 1);
  const Optional<Bytes> data = encoder->StopRecord();
  ASSERT_TRUE(data);
  EXPECT_EQ(encoder->Second, 1);
  // Each frame leaves at most a block in the ring and a frame in the queue.
  const int packets = VoiceData::Read(*data).size();
  // The feed holds 1.5 * 48000 = 72000 samples, which is 75 packets of 960; with a block of 512
  // and a frame of 960 left behind, 70528 / 960 still gives 73.
  EXPECT_GE(packets, (72000 - 512 - 960) / 960);
  EXPECT_LE(packets, 75);
  EXPECT_EQ(encoder->recorder->GetVolume(), 0);

  player->PlayVoice(*data, "1_101_1");
  Step();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->clip->Length(), packets * 0.02, 0.001);
  EXPECT_EQ(player->play_voiceid, "1_101_1");
  RunFor(packets * 0.02 + 0.1);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(player->play_voiceid, "");
}

// Without a microphone a recording still has its length, over silence.
TEST_F(VoiceRecording, EachRecordingReadsItsOwnRingFromItsStart) {
  encoder->StartRecord();
  RunFor(1.2);
  const Optional<Bytes> first = encoder->StopRecord();
  ASSERT_TRUE(first);
  encoder->StartRecord();
  EXPECT_EQ(encoder->recorder->head, 0);
  RunFor(1.2);
  const Optional<Bytes> second = encoder->StopRecord();
  ASSERT_TRUE(second);
  EXPECT_EQ(VoiceData::Read(*first).size(), VoiceData::Read(*second).size());
}

TEST_F(VoiceRecording, ASecondVoiceStopsTheFirstAndOneWithoutPacketsPlaysNothing) {
  FeedTone(0.5F, 2.2);
  encoder->StartRecord();
  RunFor(2.2);
  const Bytes data = *encoder->StopRecord();
  player->PlayVoice(data, "first");
  RunFor(0.5);
  player->PlayVoice(data, "second");
  Step();
  EXPECT_EQ(player->play_voiceid, "second");
  // By now 0.5 + 1.8 = 2.3 seconds have passed since the first voice began, past its 2.2, while
  // the second has about 0.4 left.
  RunFor(1.8);
  EXPECT_EQ(player->play_voiceid, "second");  // The first one's end came and went.
  RunFor(0.5);
  EXPECT_EQ(player->play_voiceid, "");

  player->PlayVoice(VoiceData::Write({}), "empty");
  Step();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(player->play_voiceid, "");
}

}  // namespace
}  // namespace dravik
