#pragma once

#include "core/module/module.h"
#include "ui/common/notice_control.h"

namespace dravik {

class MyPanel2;

// TODO(task): the season track.
class LantuControl : public Control {
 public:
  /// The icon's count and red dot on the main screen.
  void UpdateRedFlag(bool check) {}
};

struct LantuMainPanel {
  // TODO(task): the season track's window.
  /// Null while the window is not there: a tip says that it is coming.
  static Ref<MyPanel2> ShowPanel() {
    NoticeControl::ShowComingTip();
    return nullptr;
  }
};

}  // namespace dravik
