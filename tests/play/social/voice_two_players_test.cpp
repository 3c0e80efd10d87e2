/*
 * Lets one player speak and another listen, each in a client of its own, over one sandbox. The
 * first test is A's side: it opens the chat, starts B under the test's name, records, and then
 * waits for B's verdict. B's side is the test with the DISABLED_B_ prefix, which GoogleTest leaves
 * out of a normal run; it finds A's message in the chat list and taps its bubble twice.
 */
#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/chat/chat_panel.h"
#include "features/chat/voice/chat_voice_control.h"
#include "features/chat/voice/chat_voice_panel.h"
#include "features/chat/voice/voice_chat_messages.h"
#include "features/chat/voice/voice_data.h"
#include "features/role/character_control.h"
#include "platform/audio/audio_device.h"
#include "platform/host/folders.h"
#include "tests/play/social/two_players.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using namespace PackVoiceChat;

Ref<ChatPanel> OpenVoiceChat(PlayTest& player) {
  player.Tap("text_info");
  const Ref<ChatPanel> chat = player.WaitForPanel<ChatPanel>();
  TwoPlayers::WaitInRealTime("the voice connection", [] { return PluginMM::chatvoice->IsConnected(); });
  return chat;
}

/// The other player's latest voice message, and the text of its bubble.
Ref<ChatMessageItem> OthersVoice(const Ref<ChatPanel>& chat) {
  const std::string own = PluginMM::character->model->Character->unique_key;
  const auto& shown = *chat->m_contentLogic->m_msglist;
  // Goes from the newest message back and skips the player's own and those without a voice; null
  // means that none has come yet, so callers poll.
  for (int i = shown.size() - 1; i >= 0; --i) {
    if (shown[i]->unique_key != own && !shown[i]->voice_id.empty()) return shown[i];
  }
  return nullptr;
}

// Null while the list has no row for the message, which can be in the model before its row is
// made.
Weak<SceneObject> BubbleOf(const Ref<ChatPanel>& chat, const Ref<ChatMessageItem>& message) {
  const Weak<SceneObject> row = chat->FindChild<List>("chat_list")->FindItemByData(Value(message));
  return row ? mygui_ext::FindChild(row, "left/dialog_info") : nullptr;
}

}  // namespace

// A holds the voice button over two seconds of a tone; B's bubble says two seconds, and B's tap downloads the voice
// into its file and plays it, the playing face while it lasts; B's second tap plays from the file.
TEST_F(TwoPlayers, OneSpeaksAndTheOtherListens) {
  ReachHome();
  // Switched on before B starts, so that B's download is counted as well.
  sandbox.voice.RecordRequests();
  OpenVoiceChat(*this);
  StartB("OneSpeaksAndTheOtherListens");
  Tap("btn_chat_voice");
  std::vector<float> tone(static_cast<size_t>(2.1 * VoiceData::kSampleRate));
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.3F * std::sin(static_cast<float>(i) * 0.06F);
  Microphone::Feed(tone);
  // The press is held while the time runs; Release ends the recording and sends it.
  Press(CenterOf(WaitForNode("btn_voice_send")));
  WaitForPanel<ChatVoicePanel>();
  RunFor(2.1);
  Release();
  WaitUntil("the upload", [&] { return sandbox.voice.Requests<C2V_VOICE_CHAT_DATA>().size() == 1; });
  EXPECT_EQ(*sandbox.voice.Requests<C2V_VOICE_CHAT_DATA>()[0]->seq, 101U);
  ExpectBPassed();
  // B has played the voice twice by now, and a single download shows that the second play used the
  // file.
  EXPECT_EQ(sandbox.voice.Requests<C2V_GET_VOICE_CHAT_DATA>().size(), 1U);
}

TEST_F(TwoPlayers, DISABLED_B_OneSpeaksAndTheOtherListens) {
  ReachHome();
  const Ref<ChatPanel> chat = OpenVoiceChat(*this);
  Ref<ChatMessageItem> voice;
  // The condition stores the message that it finds and holds only when its bubble exists too, so
  // the taps below have a target.
  WaitInRealTime("A's voice", [&] { return (voice = OthersVoice(chat)) && BubbleOf(chat, voice); });
  // Looks the bubble up anew at each call, so it reads the text as it stands then: #047 at rest,
  // #046 while playing.
  const auto text = [&] { return mygui_ext::GetText(mygui_ext::FindChild(BubbleOf(chat, voice), "Text")); };
  EXPECT_EQ(ChatVoiceControl::GetVoiceSeconds(voice->voice_id), 2);
  EXPECT_THAT(text(), testing::HasSubstr("#047"));
  EXPECT_THAT(text(), testing::HasSubstr("2"));

  Tap(BubbleOf(chat, voice));
  WaitInRealTime("the playing face", [&] { return text().find("#046") != std::string::npos; });
  EXPECT_TRUE(Files::Exists(ChatVoiceControl::getVoiceDataFilePath(voice->voice_id)));
  WaitInRealTime("the voice's end", [&] { return text().find("#047") != std::string::npos; });
  Tap(BubbleOf(chat, voice));
  WaitInRealTime("the voice from its file", [] { return PluginMM::chatvoice->IsVoicePlaying(); });
}

}  // namespace dravik
