#pragma once

#include "core/module/module.h"
#include "ui/common/notice_control.h"

namespace dravik {

// TODO(activity): the activity hub.
class ActivityControl : public Control {
 public:
  /// Opens the hub on that tab.
  void ShowPanel(int selectid) { NoticeControl::ShowComingTip(); }
  void ShowPanel(std::string_view tab) { NoticeControl::ShowComingTip(); }
};

}  // namespace dravik
