#include "features/chat/voice/chat_voice_panel.h"
#include "platform/audio/audio_device.h"
#include "tests/ui/panels/panel_rows.h"

namespace dravik {
namespace {

// A voice at 0.12 of full scale lights five bars.
PANEL_ROW(ChatVoicePanel) {
  Microphone::Feed(std::vector<float>(48000 * 5, 0.12F));
  return ChatVoicePanel::ShowPanel(1, 1, false);
}

PANEL_ROW(ChatVoicePanel_Cancel) { return ChatVoicePanel::ShowPanel(1, 1, true); }

}  // namespace
}  // namespace dravik
