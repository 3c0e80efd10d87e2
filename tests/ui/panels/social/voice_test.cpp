#include "core/module/plugin_mm.h"
#include "features/chat/voice/chat_voice_control.h"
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

// The bars light below the voice's level, one to six at most: a peak of 0.1 is level 5 and lights four.
class VoiceOverlay : public Panels {
 public:
  ~VoiceOverlay() override { Microphone::ClearFeed(); }
};

TEST_F(VoiceOverlay, TheBarsLightBelowTheLevelAndNeverTheSeventh) {
  for (const auto& [peak, lit] : {std::pair{0.1F, 4}, std::pair{0.5F, 6}}) {
    SCOPED_TRACE(peak);
    Microphone::Feed(std::vector<float>(48000 * 3, peak));
    const Ref<ChatVoicePanel> panel = ChatVoicePanel::ShowPanel(1, 1, false);
    WaitUntilShown(panel);
    RunFor(1.2);
    for (int bar = 1; bar <= 7; ++bar)
      EXPECT_EQ(panel->FindChild(Format("signal_info/gray{0}", bar))->IsActiveSelf(), bar <= lit) << bar;
    ChatVoicePanel::HidePanel();
    PluginMM::chatvoice->CancelRecord();
    RunFor(0.5);
  }
}

}  // namespace
}  // namespace dravik
