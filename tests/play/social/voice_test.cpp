/*
 * Plays voice chat against the sandbox's game and voice servers and checks what the client
 * records, uploads, downloads and posts. The fixture switches the recording of requests on, brings
 * the player to the home with a voice connection, and feeds a tone to the microphone; the tests
 * then wait for the requests that arrive and compare their fields. Where a server has to hold
 * back, repeat or spoil its answer, a handler set with On, or a stall, takes the place of the
 * usual answer and has to be set before the client asks.
 */
#include <memory>

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/chat/chat_messages.h"
#include "features/chat/voice/chat_voice_control.h"
#include "features/chat/voice/voice_chat_messages.h"
#include "features/chat/voice/voice_data.h"
#include "features/role/character_control.h"
#include "net/dispatch/network.h"
#include "net/opcodes/social/chat.h"
#include "platform/audio/audio_device.h"
#include "platform/host/folders.h"
#include "resource/lang/lang.h"
#include "sandbox/server/game/loopback_listener.h"
#include "tests/play/play.h"
#include "ui/common/notice_control.h"

namespace dravik {
namespace {

using namespace PackVoiceChat;
using sandbox::Session;

constexpr int32_t kWorld = 1;
constexpr int32_t kGuild = 2;
constexpr int32_t kVoiceType = 1;

class Voice : public PlayTest {
 public:
  // The feed is static and would outlive the test, so the next one could record this one's tone.
  ~Voice() override { Microphone::ClearFeed(); }

  // Recording is on before the home is reached, because the address is asked for on the way there
  // and AddressRequests would otherwise miss that first request.
  void ReachVoice() {
    sandbox.game.RecordRequests();
    sandbox.voice.RecordRequests();
    ReachHome();
    WaitUntil("the voice connection", [] { return PluginMM::chatvoice->IsConnected(); });
  }
  /// Records over a fed tone for that long, and stops to send.
  static void Record(double seconds, int32_t chat_type = kWorld) {
    std::vector<float> tone(static_cast<size_t>(seconds * VoiceData::kSampleRate));
    // A sine of amplitude 0.3 that advances 0.06 radians a sample, so one wave takes about 105
    // samples. The vector holds as many samples as the recording lasts, for instance 2.1 times the
    // sample rate.
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.3F * std::sin(static_cast<float>(i) * 0.06F);
    Microphone::Feed(tone);
    PluginMM::chatvoice->StartRecord();
    RunFor(seconds);
    PluginMM::chatvoice->StopRecord(chat_type, kVoiceType);
  }
  // The count runs from the start of recording and is not reset by reading it, so tests compare
  // with totals: 1, then 2, then 3.
  size_t AddressRequests() const { return sandbox.game.Requests(C2S::C2B_GET_VOICE_CHAT_SERVER_INFO).size(); }
  static Files::Path VoiceFolder() { return Folders::Data() / "voicedata"; }
};

TEST_F(Voice, UploadsCarrySequenceNumbersFrom101AndTheirWholeSeconds) {
  ReachVoice();
  Record(2.1);
  Record(0.9);  // Too short: a tip, and nothing sent.
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("chat_tip9"));
  // The refused recording uses up no sequence number: this one is the second upload and carries
  // 102. Its length of exactly one second is the shortest that these tests see accepted.
  Record(1.0);
  WaitUntil("two uploads", [&] { return sandbox.voice.Requests<C2V_VOICE_CHAT_DATA>().size() == 2; });
  const auto uploads = sandbox.voice.Requests<C2V_VOICE_CHAT_DATA>();
  EXPECT_EQ(*uploads[0]->seq, 101U);
  // Seconds are cut, not rounded up: 2.1 is sent as 2.
  EXPECT_EQ(*uploads[0]->seconds, 2U);
  EXPECT_EQ(*uploads[0]->gcid, PluginMM::character->model->Character->gcid);
  EXPECT_EQ(*uploads[0]->vrt, kVoiceType);
  // A packet lasts 0.02 seconds, so 2.1 seconds make about 105 packets; 100 stands for the two
  // whole seconds.
  EXPECT_GE(VoiceData::Read(*uploads[0]->voiceData).size(), 100);
  EXPECT_EQ(*uploads[1]->seq, 102U);
  EXPECT_EQ(*uploads[1]->seconds, 1U);
}

// A voice is downloaded once into a file of its id; a restart removes the files.
TEST_F(Voice, ATappedVoiceIsDownloadedOnceThenPlayedFromItsFile) {
  ReachVoice();
  Record(1.5);
  WaitUntil("the upload", [&] { return sandbox.voice.Requests<C2V_VOICE_CHAT_DATA>().size() == 1; });
  // The id joins the speaker's gcid, the upload's sequence number and its whole seconds; 1.5
  // seconds end in 1, which GetVoiceSeconds gives back.
  const std::string voice_id = Format("{0}_101_1", PluginMM::character->model->Character->gcid);
  EXPECT_EQ(ChatVoiceControl::GetVoiceSeconds(voice_id), 1);

  PluginMM::chatvoice->PlayVoice(kVoiceType, voice_id);
  WaitUntil("the voice", [] { return PluginMM::chatvoice->IsVoicePlaying(); });
  EXPECT_EQ(PluginMM::chatvoice->PlayVoiceId(), voice_id);
  EXPECT_TRUE(Files::Exists(VoiceFolder() / (voice_id + ".pcm")));
  WaitUntil("its end", [] { return PluginMM::chatvoice->PlayVoiceId().empty(); });
  PluginMM::chatvoice->PlayVoice(kVoiceType, voice_id);
  EXPECT_EQ(PluginMM::chatvoice->PlayVoiceId(), voice_id);
  // Leaves time for a second download request to arrive, so that the count of one below means
  // something.
  RunFor(0.2);
  EXPECT_EQ(sandbox.voice.Requests<C2V_GET_VOICE_CHAT_DATA>().size(), 1);

  PluginMM::chatvoice->OnRestart();
  EXPECT_FALSE(std::filesystem::exists(VoiceFolder()));
  EXPECT_EQ(PluginMM::chatvoice->state, ChatVoiceControl::State::Disconnect);
}

// Voice ids and voice data come from other players.
TEST_F(Voice, AnIdThatIsNoPlainNameTouchesNoFileAndABadPacketEndsTheVoice) {
  ReachVoice();
  // This file lies one level above the voice folder, just where the id "../settings" with ".pcm"
  // added would lead if it were used as a file name.
  Files::Write(Folders::Data() / "settings.pcm", "kept");
  Record(1.5);
  WaitUntil("the upload", [&] { return sandbox.voice.Requests<C2V_VOICE_CHAT_DATA>().size() == 1; });
  Bytes data = *sandbox.voice.Requests<C2V_VOICE_CHAT_DATA>()[0]->voiceData;
  // The tenth packet claims a length beyond any packet's.
  const auto tenth = static_cast<size_t>(VoiceData::Read(data)[9].data() - data.data());
  // Read returns views into the same bytes, so the difference of the pointers is the tenth
  // packet's offset; the byte right before it belongs to that packet's length.
  data[tenth - 1] = 0x7f;
  sandbox.voice.On<C2V_GET_VOICE_CHAT_DATA>([data](Session& session, const Ref<C2V_GET_VOICE_CHAT_DATA>& request) {
    session.Send(Make<V2C_GET_VOICE_CHAT_DATA>([&](auto& r) {
      // The answer repeats whatever id was asked for, so the client gets its own "../settings"
      // back with the voice.
      r.gcid = request->gcid;
      r.voice_id = request->voice_id;
      r.voiceData = data;
    }));
  });

  PluginMM::chatvoice->PlayVoice(kVoiceType, "../settings");
  WaitUntil("the voice", [] { return PluginMM::chatvoice->IsVoicePlaying(); });
  EXPECT_EQ(Files::ReadText(Folders::Data() / "settings.pcm"), "kept");
  EXPECT_FALSE(std::filesystem::exists(VoiceFolder()) && !std::filesystem::is_empty(VoiceFolder()));
  // Nine whole packets of 0.02 seconds play for 0.18 seconds; the rest is slack for the end to be
  // noticed.
  RunFor(9 * 0.02 + 0.1);
  EXPECT_EQ(PluginMM::chatvoice->PlayVoiceId(), "");
  PluginMM::chatvoice->PlayVoice(kVoiceType, "../settings");
  RunFor(0.1);
  // Nothing was stored under this id, so the second play has to download again.
  EXPECT_EQ(sandbox.voice.Requests<C2V_GET_VOICE_CHAT_DATA>().size(), 2);
}

// Each trigger asks for the address; of two answers only the first connects. A lost voice connection asks again at
// once.
TEST_F(Voice, TwoTriggersAskTwiceAndConnectOnceAndALostVoiceConnectionIsAskedForAgainAtOnce) {
  // The first request is answered only with the second, both answers together; later ones at once.
  const auto asked = std::make_shared<int>(0);
  sandbox.game.On(C2S::C2B_GET_VOICE_CHAT_SERVER_INFO,
                  [asked, port = sandbox.voice.Port()](Session& session, const sandbox::Request&) {
    // The increment is complete before the second comparison reads the counter: request 1 gets no
    // answer, request 2 gets two, request 3 and later get one each.
    const int answers = ++*asked == 1 ? 0 : *asked == 2 ? 2 : 1;
    for (int i = 0; i < answers; ++i) {
      session.SendJson(
          S2C::B2C_GET_VOICE_CHAT_SERVER_INFO,
          Value::TableOf({{"host", sandbox::kLoopbackHost}, {"ip", sandbox::kLoopbackHost}, {"port", port}}));
    }
  });
  sandbox.game.RecordRequests();
  ReachHome();
  WaitUntil("the address request", [&] { return AddressRequests() == 1; });
  EXPECT_EQ(PluginMM::chatvoice->state, ChatVoiceControl::State::None);
  Array<ChatVoiceControl::State> states;
  const auto owner = New<Object>();
  PluginMM::chatvoice->StateChangeEvent.AddLisenter(owner, [&] { states.push_back(PluginMM::chatvoice->state); });
  PluginMM::chatvoice->TryConnectVoiceChatServer();  // As the chat window does when it shows.
  WaitUntil("the voice connection", [] { return PluginMM::chatvoice->IsConnected(); });
  // Gives the second answer time to start another connection, which would show as further entries
  // in states.
  RunFor(0.5);
  EXPECT_EQ(AddressRequests(), 2U);
  EXPECT_EQ(states, (Array{ChatVoiceControl::State::Connecting, ChatVoiceControl::State::Connected}))
      << "the second answer starts no second routine";
  PluginMM::chatvoice->TryConnectVoiceChatServer();
  RunFor(0.3);
  EXPECT_EQ(AddressRequests(), 2U) << "nothing is asked while connected";

  sandbox.voice.ForEachSession([](Session& session) { session.Close(); });
  // The limit of two seconds is what "at once" means here; a longer pause before asking again
  // fails the wait.
  WaitUntil("the new request", [&] { return AddressRequests() == 3; }, 2);
  WaitUntil("the voice connection again", [] { return PluginMM::chatvoice->IsConnected(); });
}

// Two uploads before either is acknowledged: each voice message goes to the channel it was recorded for.
TEST_F(Voice, EachAcknowledgedUploadIsPostedInItsOwnChannel) {
  ReachVoice();
  Array<Ref<C2V_VOICE_CHAT_DATA>> held;
  sandbox.voice.On<C2V_VOICE_CHAT_DATA>([&held](Session& session, const Ref<C2V_VOICE_CHAT_DATA>& upload) {
    held.push_back(upload);
    // The first upload stays unanswered until the second is in, so the client has two channels to
    // remember at the same time.
    if (held.size() < 2) return;
    for (const auto& each : held) {
      session.Send(Make<V2C_VOICE_CHAT_DATA>([&](auto& r) {
        r.gcid = each->gcid;
        r.seq = each->seq;
        r.voice_id = Format("{0}_{1}_1", *each->gcid, *each->seq);
      }));
    }
  });
  Record(1.1, kWorld);
  Record(1.1, kGuild);
  WaitUntil("both messages", [&] { return sandbox.game.Requests<PackChat::C2B_CHAT>().size() == 2; });
  const auto posted = sandbox.game.Requests<PackChat::C2B_CHAT>();
  // The answers go out in the order of the uploads, so sequence number 101 belongs to the world
  // channel and the later one to the guild.
  EXPECT_EQ(*posted[0]->chat_type, kWorld);
  EXPECT_THAT(*posted[0]->voice_id, testing::EndsWith("_101_1"));
  EXPECT_EQ(*posted[1]->chat_type, kGuild);
}

// The register answer that never comes: the routine gives up within its deadline, and the next trigger asks again.
TEST_F(Voice, AVoiceServerThatNeverRegistersIsGivenUp) {
  // The stall has to stand before the home is reached, since the client connects on its way there.
  sandbox.voice.SetStalled(true);
  sandbox.game.RecordRequests();
  ReachHome();
  WaitUntil("the connecting", [] { return PluginMM::chatvoice->state == ChatVoiceControl::State::Connecting; });
  WaitUntil("the end", [] { return PluginMM::chatvoice->state == ChatVoiceControl::State::Disconnect; },
            ChatVoiceControl::kConnectDeadline + 1);
  // Either the client's own deadline or the closing of the socket may end the attempt first; both
  // count as giving up.
  EXPECT_THAT(PluginMM::chatvoice->stateMsg, testing::AnyOf("timeout!", "socket closed!"));
  EXPECT_FALSE(Network::GetVoiceSocket());
  sandbox.voice.SetStalled(false);
  PluginMM::chatvoice->TryConnectVoiceChatServer();
  WaitUntil("the voice connection", [] { return PluginMM::chatvoice->IsConnected(); });
  // One request from entering and one from the trigger above: giving up asks for no address by
  // itself.
  EXPECT_EQ(AddressRequests(), 2U);
}

}  // namespace
}  // namespace dravik
