// A voice message from the chat window: the voice button held over a second and a half of silence shows the recording
// overlay, whose release sends the voice, and a tap on the voice's bubble plays it.

#include "core/module/plugin_mm.h"
#include "features/chat/chat_panel.h"
#include "features/chat/voice/chat_voice_control.h"
#include "features/chat/voice/chat_voice_panel.h"
#include "sandbox/player/tour/tour.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"

namespace dravik::sandbox {
namespace {

constexpr double kSilence = 1.5;

Ref<ChatPanel> OpenVoiceChat(ClientDriver& driver) {
  driver.Tap("text_info");
  const Ref<ChatPanel> chat = driver.WaitForPanel<ChatPanel>();
  ClientDriver::WaitUntil("the voice connection", [] { return PluginMM::chatvoice->IsConnected(); });
  return chat;
}

/// The bubble of the player's last voice message.
Weak<SceneObject> OwnVoiceBubble(const Ref<ChatPanel>& chat) {
  const auto& shown = *chat->m_contentLogic->m_msglist;
  for (int i = shown.size() - 1; i >= 0; --i) {
    if (shown[i]->voice_id.empty()) continue;
    const Weak<SceneObject> row = chat->FindChild<List>("chat_list")->FindItemByData(Value(shown[i]));
    return row ? mygui_ext::FindChild(row, "right/dialog_info") : nullptr;
  }
  return nullptr;
}

}  // namespace

// The tour releases the button when it closes the overlay, which sends the voice.
TOUR_STEP(VoiceRecording) {
  OpenVoiceChat(driver);
  driver.Tap("btn_chat_voice");
  driver.Press(ClientDriver::CenterOf(driver.WaitForNode("btn_voice_send")));
  const Ref<ChatVoicePanel> overlay = driver.WaitForPanel<ChatVoicePanel>();
  ClientDriver::RunFor(kSilence);
  return overlay;
}

TOUR_STEP(VoicePlayed) {
  const Ref<ChatPanel> chat = OpenVoiceChat(driver);
  ClientDriver::WaitUntil("the voice message", [&] { return OwnVoiceBubble(chat) != nullptr; });
  driver.Tap(OwnVoiceBubble(chat));
  ClientDriver::WaitUntil("the voice playing", [] { return PluginMM::chatvoice->IsVoicePlaying(); });
  return chat;
}

}  // namespace dravik::sandbox
