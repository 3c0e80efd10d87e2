#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "features/chat/chat_control.h"
#include "features/chat/chat_messages.h"
#include "features/chat/chat_panel.h"
#include "features/chat/voice/chat_voice_control.h"
#include "features/chat/voice/chat_voice_panel.h"
#include "features/chat/voice/voice_chat_messages.h"
#include "features/chat/voice/voice_data.h"
#include "net/opcodes/social/chat.h"
#include "platform/audio/audio_device.h"
#include "platform/host/folders.h"
#include "resource/lang/lang.h"
#include "tests/play/play.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using namespace PackVoiceChat;

/// The voice button of the chat window, held over a fed tone.
class VoiceChat : public PlayTest {
 public:
  ~VoiceChat() override { Microphone::ClearFeed(); }

  Ref<ChatPanel> OpenVoiceMode() {
    ReachHome();
    sandbox.voice.RecordRequests();
    sandbox.game.RecordRequests();
    Tap("text_info");
    const Ref<ChatPanel> chat = WaitForPanel<ChatPanel>();
    WaitUntil("the voice connection", [] { return PluginMM::chatvoice->IsConnected(); });
    Tap("btn_chat_voice");
    WaitForNode("btn_voice_send");
    return chat;
  }
  static void FeedTone(double seconds) {
    std::vector<float> tone(static_cast<size_t>(seconds * VoiceData::kSampleRate));
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.3F * std::sin(static_cast<float>(i) * 0.06F);
    Microphone::Feed(tone);
  }
  static Vector2 VoiceButton() { return CenterOf(FindNode("btn_voice_send")); }
  size_t Uploads() const { return sandbox.voice.Requests<C2V_VOICE_CHAT_DATA>().size(); }
  static std::string OverlayText(std::string_view node) {
    return mygui_ext::GetText(FindOne<ChatVoicePanel>()->FindChild(node));
  }
  static bool BarShown(int bar) {
    const Weak<SceneObject> node = FindOne<ChatVoicePanel>()->FindChild(Format("signal_info/gray{0}", bar));
    return node && node->IsActiveInHierarchy();
  }
  /// The bubble of the last message with a voice.
  static Weak<SceneObject> LastVoiceBubble(const Ref<ChatPanel>& chat) {
    const auto& shown = *chat->m_contentLogic->m_msglist;
    for (int i = shown.size() - 1; i >= 0; --i) {
      if (shown[i]->voice_id.empty()) continue;
      const Weak<SceneObject> row = chat->FindChild<List>("chat_list")->FindItemByData(Value(shown[i]));
      if (!row) return nullptr;
      const Weak<SceneObject> right = mygui_ext::FindChild(row, "right");
      return mygui_ext::FindChild(right->IsActiveSelf() ? right : mygui_ext::FindChild(row, "left"), "dialog_info");
    }
    return nullptr;
  }
};

// Two seconds held: the countdown and the bars, then the upload and the player's own voice message, which a tap plays
// from the download and a second tap from its file.
TEST_F(VoiceChat, AHeldButtonSendsTheVoiceWhichATapPlays) {
  const Ref<ChatPanel> chat = OpenVoiceMode();
  FeedTone(2.0);
  Press(VoiceButton());
  const Ref<ChatVoicePanel> overlay = WaitForPanel<ChatVoicePanel>();
  RunFor(0.6);
  EXPECT_EQ(OverlayText("countdown"), "10");
  EXPECT_TRUE(BarShown(1));
  EXPECT_FALSE(BarShown(7));
  RunFor(1.5);
  EXPECT_EQ(OverlayText("countdown"), "8");
  Release();
  WaitUntil("the upload", [&] { return Uploads() == 1; });
  EXPECT_EQ(*sandbox.voice.Requests<C2V_VOICE_CHAT_DATA>()[0]->seq, 101U);
  EXPECT_EQ(*sandbox.voice.Requests<C2V_VOICE_CHAT_DATA>()[0]->seconds, 2U);
  EXPECT_FALSE(overlay->IsShow());

  WaitUntil("the voice message", [&] { return LastVoiceBubble(chat) != nullptr; });
  const auto text = [&] { return mygui_ext::GetText(mygui_ext::FindChild(LastVoiceBubble(chat), "Text")); };
  EXPECT_THAT(text(), testing::HasSubstr("2"));
  Tap(LastVoiceBubble(chat));
  WaitUntil("the voice playing", [] { return PluginMM::chatvoice->IsVoicePlaying(); });
  EXPECT_EQ(sandbox.voice.Requests<C2V_GET_VOICE_CHAT_DATA>().size(), 1U);
  WaitUntil("the playing face", [&] { return text().find("#046") != std::string::npos; }, 2);
  WaitUntil("the voice's end", [&] { return text().find("#047") != std::string::npos; }, 5);
  Tap(LastVoiceBubble(chat));
  WaitUntil("the voice playing again", [] { return PluginMM::chatvoice->IsVoicePlaying(); });
  EXPECT_EQ(sandbox.voice.Requests<C2V_GET_VOICE_CHAT_DATA>().size(), 1U);
}

// A drag away cancels, a short hold is refused, and a hold past ten seconds sends once, at ten.
TEST_F(VoiceChat, ADragCancelsAShortHoldIsRefusedAndALongOneSendsAtTen) {
  OpenVoiceMode();
  FeedTone(1.5);
  const Vector2 button = VoiceButton();
  Press(button);
  RunFor(1.2);
  Drag(button, button + Vector2(0, 600), 10);
  RunFor(0.2);
  EXPECT_FALSE(FindOne<ChatVoicePanel>()->IsShow());

  Hold(button, 0.9);
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("chat_tip9"));

  FeedTone(11);
  Press(button);
  WaitUntil("the automatic stop", [] { return !FindOne<ChatVoicePanel>()->IsShow(); }, 11);
  RunFor(1);
  Release();
  RunFor(0.5);
  ASSERT_EQ(Uploads(), 1U);
  EXPECT_EQ(*sandbox.voice.Requests<C2V_VOICE_CHAT_DATA>()[0]->seconds, 10U);
}

// Without the voice connection the voice mode is refused with a tip: once it is lost, uploads would be dropped.
TEST_F(VoiceChat, WithoutTheVoiceConnectionTheVoiceModeIsRefused) {
  OpenVoiceMode();
  Tap("btn_chat_voice");  // Back to the keyboard.
  sandbox.game.On(C2S::C2B_GET_VOICE_CHAT_SERVER_INFO, [](sandbox::Session&, const sandbox::Request&) {});
  sandbox.voice.ForEachSession([](sandbox::Session& session) { session.Close(); });
  WaitUntil("the lost connection", [] { return !PluginMM::chatvoice->IsConnected(); });
  Tap("btn_chat_voice");
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("chat_tip8"));
}

// A voice id comes from another player, and names no file of the data folder however it is written.
TEST_F(VoiceChat, ARelayedVoiceIdOfAnotherFolderPlaysAndTouchesNoFile) {
  const Ref<ChatPanel> chat = OpenVoiceMode();
  FeedTone(1.2);
  Hold(VoiceButton(), 1.2);
  WaitUntil("the upload", [&] { return Uploads() == 1; });
  // The player's own line comes first, so that no later row moves the other's from under the tap.
  WaitUntil("the player's voice message", [&] { return LastVoiceBubble(chat) != nullptr; });
  const Bytes voice = *sandbox.voice.Requests<C2V_VOICE_CHAT_DATA>()[0]->voiceData;
  sandbox.voice.On<C2V_GET_VOICE_CHAT_DATA>(
      [voice](sandbox::Session& session, const Ref<C2V_GET_VOICE_CHAT_DATA>& request) {
    session.Send(Make<V2C_GET_VOICE_CHAT_DATA>([&](auto& r) {
      r.gcid = request->gcid;
      r.voice_id = request->voice_id;
      r.voiceData = voice;
    }));
  });
  Files::Write(Folders::Data() / "settings.pcm", "kept");
  const std::string language = PluginMM::chat->model->curlang();
  // Drawn without its link: the id is no file name.
  const ExpectedErrors errors;
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    session.Send(Make<PackChat::B2C_CHAT>([&](auto& r) {
      r.chat_content = "";
      r.chat_type = 1;
      r.voice_id = "../settings";
      r.lang_chat_id = language;
      r.sender = Make<PackChat::CHAT_PERSON>([](auto& p) {
        p.unique_key = "sample-ilse";
        p.nick = "Ilse";
      });
    }));
  });
  Ref<ChatMessageItem> relayed;
  WaitUntil("the relayed voice", [&] {
    relayed = chat->m_contentLogic->m_msglist->Find([](const auto& m) { return m->voice_id == "../settings"; });
    return relayed && chat->FindChild<List>("chat_list")->FindItemByData(Value(relayed));
  });
  Tap(mygui_ext::FindChild(chat->FindChild<List>("chat_list")->FindItemByData(Value(relayed)), "left/dialog_info"));
  WaitUntil("the voice playing", [] { return PluginMM::chatvoice->IsVoicePlaying(); });
  EXPECT_EQ(*sandbox.voice.Requests<C2V_GET_VOICE_CHAT_DATA>().back()->voice_id, "../settings");
  EXPECT_EQ(Files::ReadText(Folders::Data() / "settings.pcm"), "kept");
  EXPECT_FALSE(std::filesystem::exists(Folders::Data() / "voicedata") &&
               !std::filesystem::is_empty(Folders::Data() / "voicedata"));
  EXPECT_TRUE(errors.Has("voice id is no file name")) << errors.Count();
}

}  // namespace
}  // namespace dravik
