/*
 * Ties a recording to the overlay's time on screen: showing it silences the music and starts the
 * recording, updates read the volume and time, and hiding it brings the music back. Hiding does
 * not end the recording, so the control must be told to stop or cancel it separately.
 */
#include "features/chat/voice/chat_voice_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "features/chat/voice/chat_voice_control.h"
#include "resource/managers/sound_manager.h"
#include "util/time/time_utils.h"

namespace dravik {

namespace {

constexpr float kVolumeScale = 100;

}  // namespace

ChatVoicePanel::ChatVoicePanel()
    : MyPanel2({.tree = "voice_tips", .mode = ShowMode::Effect, .uncheck_show_hide_time = true}) {}

Ref<ChatVoicePanel> ChatVoicePanel::ShowPanel(int32_t chattype, int32_t voicetype, bool cancelflag) {
  const Ref<ChatVoicePanel> shown = FindOne<ChatVoicePanel>();
  if (!shown || !shown->IsShow()) return ShowOne<ChatVoicePanel>(chattype, voicetype, cancelflag);
  // A shown overlay changes its look in place: a second showing would start a new recording.
  shown->OpenWith(chattype, voicetype, cancelflag);
  if (shown->Visible()) shown->OnRefresh();
  return shown;
}

void ChatVoicePanel::OpenWith(int32_t chattype, int32_t voicetype, bool cancel_look) {
  chat_type = chattype;
  voice_type = voicetype;
  cancelflag = cancel_look;
}

void ChatVoicePanel::HidePanel() {
  if (const Ref<ChatVoicePanel> panel = FindOne<ChatVoicePanel>()) panel->Hide();
}

void ChatVoicePanel::OnShow() {
  BaseMM::sound->SetMusicSound(0);
  PluginMM::chatvoice->StartRecord();
}

void ChatVoicePanel::OnRefresh() {
  m_voicestateGo->SetActive(!cancelflag);
  m_cancelStateGo->SetActive(cancelflag);
}

void ChatVoicePanel::OnUpdate() {
  // With readings half a second apart, the ten-second limit can be noticed a little late.
  if (!TimeUtils::CheckFreq("voicegetVol", kReadInterval)) return;
  const Ref<ChatVoiceControl> voice = PluginMM::chatvoice;
  setVol(voice->GetMicroVolume());
  const int32_t seconds = voice->GetRecordTime();
  if (seconds >= ChatVoiceControl::Max_recordTime) {
    voice->StopRecord(chat_type, voice_type);
    HidePanel();
    return;
  }
  mygui_ext::SetText(FindChild("countdown"), ToText(ChatVoiceControl::Max_recordTime - seconds));
}

void ChatVoicePanel::setVol(int32_t level) {
  // Bar i is active while i is below the level: level 3 activates bars 1 and 2, levels 0 and 1
  // none, and 7 or more the first six.
  for (int32_t i = 1; i <= kBars; ++i) SetActive(Format("signal_info/gray{0}", i), i < std::min(level, kBars));
}

// The setting is read at hiding, so a change made during the recording counts.
void ChatVoicePanel::OnHide() { BaseMM::sound->SetMusicSound(BaseMM::sound->sound_bgm * kVolumeScale); }

}  // namespace dravik
