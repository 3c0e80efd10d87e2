#pragma once

#include "core/module/module.h"

namespace dravik {

// TODO(ui/common): show tips and broadcasts.
class NoticeControl : public Control {
 public:
  void initNoticeView() {}
  void ShowTip(std::string msg, bool checkSameTip = false, bool mustshow = false, int effect_id = 0) {}
  void ShowError(int32_t error_id, const SharedArray<std::string>& info_params = nullptr, bool confirm = false) {}
};

}  // namespace dravik
