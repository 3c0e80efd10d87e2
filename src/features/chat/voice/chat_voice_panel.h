#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The overlay of a recording, while the chat window's voice button is held: the volume bars and the seconds left,
/// or the cancel look once the finger has moved away. It records from its showing and sends at ten seconds.
class ChatVoicePanel : public MyPanel2 {
 public:
  ChatVoicePanel();

  /// Opens the one overlay (`ShowOne`), or redraws a shown one in the other look.
  static Ref<ChatVoicePanel> ShowPanel(int32_t chattype, int32_t voicetype, bool cancelflag);
  static void HidePanel();
  void OpenWith(int32_t chattype, int32_t voicetype, bool cancel_look);

  /// The volume bars are 7; the seventh never lights.
  static constexpr int32_t kBars = 7;
  /// Milliseconds between two readings of the volume and the time.
  static constexpr int32_t kReadInterval = 500;

 private:
  void OnShow() override;
  /// The recording's look or the cancel's.
  void OnRefresh() override;
  void OnUpdate() override;
  void OnHide() override;

  void setVol(int32_t level);

  Node<SceneObject> m_voicestateGo{this, "voicebox"};
  Node<SceneObject> m_cancelStateGo{this, "voice_cancel"};
  int32_t chat_type = 0;
  int32_t voice_type = 0;
  bool cancelflag = false;
};

}  // namespace dravik
