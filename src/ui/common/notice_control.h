#pragma once

#include "core/module/module.h"

namespace dravik {

class BroadCastPanel;
class NoticePanel;

/// The game's passing messages (`BaseMM::notice`): floating tips, error texts by number, and announcements. Tips and
/// announcements before `initNoticeView` are dropped.
class NoticeControl : public Control {
 public:
  void initNoticeView();

  /// `checkSameTip` drops a repeat of the last tip while tips are on screen. A `mustshow` tip is not pushed out of a
  /// full queue. `effect_id` is a particle effect that plays on it.
  void ShowTip(std::string msg, bool checkSameTip = false, bool mustshow = false, int effect_id = 0);
  /// As a tip, or with `confirm` in a message box.
  void ShowError(int32_t error_id, const SharedArray<std::string>& info_params = nullptr, bool confirm = false);
  static std::string GetServerString(int32_t lang_id, const SharedArray<std::string>& info_params = nullptr);
  /// Every type but `BroadCastPanel::NOMAR_NOTICE` has priority.
  void ShowBroadcast(std::string msg, int32_t messagetype);
  /// The tip of a way into a feature whose window is not there yet, where the window would show.
  static void ShowComingTip();
  /// The last tip shown.
  const std::string& LastTip() const { return m_lastTip; }

 private:
  /// Shown once by `initNoticeView` and kept, not by `ShowOne`: the tips and announcements go into them as they come.
  Ref<NoticePanel> m_noticeview;
  /// Likewise for the broadcasts, which go into it as they come.
  Ref<BroadCastPanel> m_boradpanel;
  std::string m_lastTip;
};

}  // namespace dravik
